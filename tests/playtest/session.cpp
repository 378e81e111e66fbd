/*
 * Plays the game frame by frame for a script, and turns engine faults, broken poses and a closing
 * window into a Failure. Time passes only through Step: Wait, WaitUntil and Slide all call it, so
 * their frames are timed, watched and checked alike. Presses, moves and lifts only change the
 * input feed, so a frame has to follow before the game can react. Timings and drawing counts
 * gather in figures_ until PrintStats takes them.
 */
#include "playtest/session.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <span>
#include <thread>

#include "content/catalogue.h"
#include "engine/input/input_feed.h"
#include "engine/platform/offscreen_context.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/search.h"
#include "playtest/script.h"
#include "playtest/sight.h"

using namespace engine;

namespace playtest {
namespace {

// Finger ids count up from 0, so this one can't clash with them, and the id alone tells Move and
// Lift which device to drive.
constexpr int kMouse = -1;
constexpr int kFramesOfASlide = 8;
/// Poses are checked about once a second: walking every object is too slow for each frame.
constexpr int kFramesBetweenPoseChecks = 30;

template <class F>
double MillisecondsOf(F work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Processor time of the calling thread.
double ThreadMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return double(used.tv_sec) * 1e3 + double(used.tv_nsec) * 1e-6;
}

/// A line such as "VmRSS:" of the process's status.
double MemoryMib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The number after the label is in KiB, so 2048 gives 2. A label that is not there gives 0.
    if (double kib = 0; word == field && status >> kib) return kib / 1024;
  }
  return 0;
}

}  // namespace

/// Drawn into a window or without one; the picture is made once the context is current, and goes before it.
struct Session::Screen {
  explicit Screen(bool inWindow) {
    if (inWindow) {
      window.emplace(WindowOptions{.title = "Quorrin", .size = ThisDevice().screen, .phone = ThisDevice().isPhone});
    } else {
      context.emplace(ThisDevice().screen);
    }
    picture.emplace();
  }
  ~Screen() { picture.reset(); }

  // The constructor fills exactly one of the window and the context.
  std::optional<Window> window;
  std::optional<OffscreenContext> context;
  std::optional<Picture> picture;
};

// The script's dice start from the complement of the seed: they repeat with it, yet differ from a
// generator given the seed itself. The log capture is declared before the runtime, so it is
// already listening while the runtime is built. A fault from then is thrown by the first check
// that follows, not here.
Session::Session(const RuntimeOptions& options, bool inWindow)
    : random(~options.seed),
      log_([this](LogLevel level, std::string_view line) {
        PrintLogLine(level, line);
        if (level == LogLevel::kFault && firstFault_.empty()) firstFault_ = line;
      }),
      runtime_(std::make_unique<Runtime>(options)),
      inWindow_(inWindow) {
  content::RegisterAll();
  // Without a window, the screen is made by the first Draw, so a script that asks for no picture
  // never creates an offscreen context.
  if (inWindow_) screen_ = std::make_unique<Screen>(true);
}

// Defined here because Screen is incomplete in the header, and its unique_ptr needs the whole type
// to delete it. Members go in reverse order: the screen, then the runtime, then the log capture.
Session::~Session() = default;

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (inWindow_) {
      PlayWindowFrame();
      continue;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const double clockStart = Clock::RealNow();
    const double threadStart = ThreadMilliseconds();
    figures_.simMs.push_back(MillisecondsOf([&] { runtime_->RunFrame(); }));
    figures_.simCpuMs.push_back(ThreadMilliseconds() - threadStart);
    if (drawsEveryFrame_) Draw();
    // Another process, such as the room service, answers in the world's time: the frame lasts as long as it claims.
    if (realPace_) {
      // If the clock moved on by 33 ms and the work took 10 ms, this sleeps for the other 23. A
      // frame that took longer than it claims goes on at once, as that moment has passed.
      std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(Clock::RealNow() - clockStart));
    }
    WatchSight();
    FailOnFault();
    // The count carries over between calls, so thirty calls for one frame lead to a check just as
    // one call for thirty does.
    if (++framesSincePoseCheck_ >= kFramesBetweenPoseChecks) FailOnLostPose();
  }
}

void Session::PlayWindowFrame() {
  Window& window = *screen_->window;
  // The clock stays fixed, so that a script plays the same as without a window; frames come no faster than the game's.
  window.WaitForFrame();
  if (window.MustClose()) throw Failure("expected to play on, found the window closing");
  window.IgnoreInput();
  // Timing starts after the wait for the frame, so that the pacing doesn't count as simulation.
  const double threadStart = ThreadMilliseconds();
  figures_.simMs.push_back(MillisecondsOf([&] { runtime_->RunFrame(); }));
  figures_.simCpuMs.push_back(ThreadMilliseconds() - threadStart);
  figures_.drawMs += MillisecondsOf([&] { window.Present(*screen_->picture); });
  CountDrawn();
  WatchSight();
  FailOnFault();
  if (++framesSincePoseCheck_ >= kFramesBetweenPoseChecks) FailOnLostPose();
}

void Session::Wait(float seconds) {
  // The condition never holds, so this runs to the limit, and the false that comes back means
  // nothing here.
  WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& done, float limit) {
  // The slack of 0.1 ms absorbs rounding: if thirty frames of 1/30 s add up to 0.99999 s, a wait
  // of 1 s still ends there instead of playing one more. The condition is tested before the time,
  // so it may already hold without any frame, or come true on the very last one.
  const double end = Clock::RealNow() + limit - 1e-4;
  for (; !done(); Step()) {
    if (Clock::RealNow() >= end) return false;
  }
  return true;
}

void Session::Quit() {
  // The log capture outlives both, so faults logged while they are torn down are still caught by
  // the check at the end. No frame can be played after this, as the runtime is gone.
  screen_.reset();
  runtime_.reset();
  FailOnFault();
}

void Session::FailOnFault() const {
  if (!firstFault_.empty()) throw Failure("expected no fault, found: " + firstFault_);
}

void Session::FailOnLostPose() {
  framesSincePoseCheck_ = 0;
  for (const Ref<Object>& object : FindObjects(Include::kInactiveToo)) {
    const Mat4& pose = object->LocalToWorld();
    // The matrix is read as 16 numbers in a row, so a NaN or an infinity in its rotation or scale
    // is found as well as one in its position, which is pose[3].
    if (!std::ranges::all_of(std::span(&pose[0][0], 16), [](float number) { return std::isfinite(number); }))
      throw Failure(fmt::format("expected a finite pose, found {} at ({}, {}, {})", object->Path(), pose[3].x,
                                pose[3].y, pose[3].z));
  }
}

void Session::Press(const std::string& finger, Vec2 position) {
  // Pressing a finger that is already down only moves it, so one name never holds two ids.
  if (IsDown(finger)) return Move(finger, position);
  // A desktop has one mouse; any more fingers are those of a touch screen.
  const bool asMouse = !ThisDevice().isPhone && fingers_.empty();
  // On a desktop, the first press takes the mouse and a second one, made while it is held, takes
  // id 0. The mouse is given out again only once no finger at all is down. Ids are not reused.
  const int id = asMouse ? kMouse : nextFingerId_++;
  fingers_[finger] = {id, position};
  if (!asMouse) return InputFeed::Get().PressFinger(id, position);
  // The mouse has to be in place before its button goes down, or the press would land where it was
  // before.
  InputFeed::Get().MoveMouse(position);
  InputFeed::Get().SetKey(Key::kMouseLeft, true);
}

void Session::Move(const std::string& finger, Vec2 position) {
  // The finger must be down: at() throws std::out_of_range for an unknown name.
  Finger& held = fingers_.at(finger);
  held.position = position;
  held.id == kMouse ? InputFeed::Get().MoveMouse(position) : InputFeed::Get().MoveFinger(held.id, position);
}

void Session::Lift(const std::string& finger) {
  // The entry is taken out and read in one go. Lifting a finger that is not down does nothing.
  const auto held = fingers_.extract(finger);
  if (!held) return;
  const int id = held.mapped().id;
  id == kMouse ? InputFeed::Get().SetKey(Key::kMouseLeft, false) : InputFeed::Get().LiftFinger(id);
}

void Session::Slide(const std::string& finger, Vec2 offset) {
  const Vec2 start = PositionOf(finger);
  for (int frame = 1; frame <= kFramesOfASlide; ++frame) {
    // Each position is reckoned from the start and not from the last one, so rounding doesn't
    // build up and the last frame lands on the full offset. An offset of 80 moves by 10 a frame.
    // The finger stays down afterwards.
    Move(finger, start + offset * (float(frame) / kFramesOfASlide));
    Step();
  }
}

void Session::Draw() {
  // In a window every frame is drawn already.
  if (inWindow_) return;
  if (!screen_) screen_ = std::make_unique<Screen>(false);
  figures_.drawMs += MillisecondsOf([&] {
    screen_->picture->Draw();
    screen_->picture->Finish();
  });
  CountDrawn();
}

void Session::CountDrawn() {
  ++figures_.drawnFrames;
  const DrawStats& last = screen_->picture->LastFrame();
  figures_.drawCalls += last.drawCalls;
  figures_.triangles += last.triangles;
  figures_.vertices += last.vertices;
  figures_.shadowDrawCalls += last.shadowDrawCalls;
  figures_.shadowTriangles += last.shadowTriangles;
  figures_.shadowVertices += last.shadowVertices;
}

void Session::SaveShot(const std::string& file) {
  // The window's last frame is gone with the swap, so it is drawn again.
  inWindow_ ? screen_->picture->Draw() : Draw();
  // The drawing may log a fault itself; checked here, it stops the shot before a file is written.
  FailOnFault();
  if (!screen_->picture->Capture().SavePng(file))
    throw Failure("expected to write " + file + ", found that it cannot be");
}

double Session::ProcessorSeconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

void Session::PrintStats() {
  // The fresh figures take their start times now, so the next stretch begins here and includes the
  // printing below.
  Figures figures = std::exchange(figures_, {});
  std::vector<double>& sim = figures.simMs;
  std::ranges::sort(sim);
  // At least 1, so that the averages read 0 instead of dividing by zero when nothing was drawn.
  const auto drawn = double(std::max(figures.drawnFrames, 1));
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - figures.start;
  fmt::print("frames {}\n", sim.size());
  fmt::print("frames_per_s {:.2f}\n", double(sim.size()) / std::max(wall.count(), 1e-6));
  // Processor time of all threads, with drawing and the driver's own work, so it can exceed the
  // simulation's time.
  fmt::print("cpu_ms_per_frame {:.1f}\n",
             1000 * (ProcessorSeconds() - figures.startCpuSeconds) / double(std::max<size_t>(sim.size(), 1)));
  fmt::print("sim_ms_mean {:.3f}\n", std::reduce(sim.begin(), sim.end()) / double(std::max<size_t>(sim.size(), 1)));
  // This relies on the sort above. With 200 frames it takes index 198, the second longest; with
  // 100 or fewer it is the longest. The index stays below the size.
  fmt::print("sim_ms_p99 {:.3f}\n", sim.empty() ? 0.0 : sim[sim.size() * 99 / 100]);
  fmt::print("sim_ms_max {:.3f}\n", sim.empty() ? 0.0 : sim.back());
  std::vector<double>& simCpu = figures.simCpuMs;
  std::ranges::sort(simCpu);
  fmt::print("sim_cpu_ms_mean {:.3f}\n",
             std::reduce(simCpu.begin(), simCpu.end()) / double(std::max<size_t>(simCpu.size(), 1)));
  fmt::print("sim_cpu_ms_p99 {:.3f}\n", simCpu.empty() ? 0.0 : simCpu[simCpu.size() * 99 / 100]);
  fmt::print("draw_ms_mean {:.3f}\n", figures.drawMs / drawn);
  fmt::print("draw_calls {:.0f}\n", figures.drawCalls / drawn);
  fmt::print("triangles {:.0f}\n", figures.triangles / drawn);
  fmt::print("vertices {:.0f}\n", figures.vertices / drawn);
  fmt::print("shadow_draw_calls {:.0f}\n", figures.shadowDrawCalls / drawn);
  fmt::print("shadow_triangles {:.0f}\n", figures.shadowTriangles / drawn);
  fmt::print("shadow_vertices {:.0f}\n", figures.shadowVertices / drawn);
  // From here on, the figures are those of this moment or of the last load, not averages over the
  // frames.
  fmt::print("load_s {:.3f}\n", SceneDirector::Get().LastLoadSeconds());
  fmt::print("objects {}\n", FindObjects(Include::kInactiveToo).size());
  fmt::print("rss_mib {:.1f}\n", MemoryMib("VmRSS:"));
  fmt::print("peak_rss_mib {:.1f}\n", MemoryMib("VmHWM:"));
}

}  // namespace playtest
