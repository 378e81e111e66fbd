#include "playtest/session.h"

#include <chrono>
#include <fstream>
#include <numeric>
#include <span>
#include <thread>

#include "content/catalogue.h"
#include "engine/input/input_feed.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/search.h"
#include "playtest/script.h"
#include "playtest/sight.h"

using namespace engine;

namespace playtest {
namespace {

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

/// A line such as "VmRSS:" of the process's status.
double MemoryMib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kib = 0; word == field && status >> kib) return kib / 1024;
  }
  return 0;
}

}  // namespace

struct Session::Screen {
  OffscreenContext context{ThisDevice().screen};
  Picture picture;
};

Session::Session(const RuntimeOptions& options)
    : random(~options.seed),
      log_([this](LogLevel level, std::string_view line) {
        PrintLogLine(level, line);
        if (level == LogLevel::kFault && firstFault_.empty()) firstFault_ = line;
      }),
      runtime_(std::make_unique<Runtime>(options)) {
  content::RegisterAll();
}

Session::~Session() = default;

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double clockStart = Clock::RealNow();
    figures_.simMs.push_back(MillisecondsOf([&] { runtime_->RunFrame(); }));
    if (drawsEveryFrame_) Draw();
    // Another process, such as the room service, answers in the world's time: the frame lasts as long as it claims.
    if (realPace_) {
      std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(Clock::RealNow() - clockStart));
    }
    WatchSight();
    FailOnFault();
    if (++framesSincePoseCheck_ >= kFramesBetweenPoseChecks) FailOnLostPose();
  }
}

void Session::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& done, float limit) {
  const double end = Clock::RealNow() + limit - 1e-4;
  for (; !done(); Step()) {
    if (Clock::RealNow() >= end) return false;
  }
  return true;
}

void Session::Quit() {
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
    if (!std::ranges::all_of(std::span(&pose[0][0], 16), [](float number) { return std::isfinite(number); }))
      throw Failure(fmt::format("expected a finite pose, found {} at ({}, {}, {})", object->Path(), pose[3].x,
                                pose[3].y, pose[3].z));
  }
}

void Session::Press(const std::string& finger, Vec2 position) {
  if (IsDown(finger)) return Move(finger, position);
  // A desktop has one mouse; any more fingers are those of a touch screen.
  const bool asMouse = !ThisDevice().isPhone && fingers_.empty();
  const int id = asMouse ? kMouse : nextFingerId_++;
  fingers_[finger] = {id, position};
  if (!asMouse) return InputFeed::Get().PressFinger(id, position);
  InputFeed::Get().MoveMouse(position);
  InputFeed::Get().SetKey(Key::kMouseLeft, true);
}

void Session::Move(const std::string& finger, Vec2 position) {
  Finger& held = fingers_.at(finger);
  held.position = position;
  held.id == kMouse ? InputFeed::Get().MoveMouse(position) : InputFeed::Get().MoveFinger(held.id, position);
}

void Session::Lift(const std::string& finger) {
  const auto held = fingers_.extract(finger);
  if (!held) return;
  const int id = held.mapped().id;
  id == kMouse ? InputFeed::Get().SetKey(Key::kMouseLeft, false) : InputFeed::Get().LiftFinger(id);
}

void Session::Slide(const std::string& finger, Vec2 offset) {
  const Vec2 start = PositionOf(finger);
  for (int frame = 1; frame <= kFramesOfASlide; ++frame) {
    Move(finger, start + offset * (float(frame) / kFramesOfASlide));
    Step();
  }
}

void Session::Draw() {
  if (!screen_) screen_ = std::make_unique<Screen>();
  figures_.drawMs += MillisecondsOf([&] {
    screen_->picture.Draw();
    screen_->picture.Finish();
  });
  ++figures_.drawnFrames;
  const DrawStats& last = screen_->picture.LastFrame();
  figures_.drawCalls += last.drawCalls;
  figures_.triangles += last.triangles;
  figures_.vertices += last.vertices;
  figures_.shadowDrawCalls += last.shadowDrawCalls;
  figures_.shadowTriangles += last.shadowTriangles;
  figures_.shadowVertices += last.shadowVertices;
}

void Session::SaveShot(const std::string& file) {
  Draw();
  FailOnFault();
  if (!screen_->picture.Capture().SavePng(file))
    throw Failure("expected to write " + file + ", found that it cannot be");
}

void Session::PrintStats() {
  Figures figures = std::exchange(figures_, {});
  std::vector<double>& sim = figures.simMs;
  std::ranges::sort(sim);
  const auto drawn = double(std::max(figures.drawnFrames, 1));
  fmt::print("frames {}\n", sim.size());
  fmt::print("sim_ms_mean {:.3f}\n", std::reduce(sim.begin(), sim.end()) / double(std::max<size_t>(sim.size(), 1)));
  fmt::print("sim_ms_p99 {:.3f}\n", sim.empty() ? 0.0 : sim[sim.size() * 99 / 100]);
  fmt::print("sim_ms_max {:.3f}\n", sim.empty() ? 0.0 : sim.back());
  fmt::print("draw_ms_mean {:.3f}\n", figures.drawMs / drawn);
  fmt::print("draw_calls {:.0f}\n", figures.drawCalls / drawn);
  fmt::print("triangles {:.0f}\n", figures.triangles / drawn);
  fmt::print("vertices {:.0f}\n", figures.vertices / drawn);
  fmt::print("shadow_draw_calls {:.0f}\n", figures.shadowDrawCalls / drawn);
  fmt::print("shadow_triangles {:.0f}\n", figures.shadowTriangles / drawn);
  fmt::print("shadow_vertices {:.0f}\n", figures.shadowVertices / drawn);
  fmt::print("load_s {:.3f}\n", SceneDirector::Get().LastLoadSeconds());
  fmt::print("objects {}\n", FindObjects(Include::kInactiveToo).size());
  fmt::print("rss_mib {:.1f}\n", MemoryMib("VmRSS:"));
  fmt::print("peak_rss_mib {:.1f}\n", MemoryMib("VmHWM:"));
}

}  // namespace playtest
