#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/system_input.h"
#include "engine/render/picture.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Int2 kSmallestWindow{320, 180};

volatile std::sig_atomic_t interrupted = 0;

/// Seconds that the game has to save and quit after SIGINT or SIGTERM, before the system's alarm ends it anyway.
constexpr unsigned kSecondsToQuit = 5;

void Interrupt(int) {
  interrupted = 1;
  alarm(kSecondsToQuit);
}

[[noreturn]] void Refuse(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// The library, started for as long as this lives.
struct System {
  System() {
    // Left to itself it would fall back to a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,android,cocoa,uikit,windows", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!MayHaveDisplay()) throw std::runtime_error("there is no display to open a window on");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Refuse("there is no display to open a window on");
    // The game is played without either.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
    }
  }
  ~System() {
    if (!displayLost) SDL_Quit();
  }
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  bool displayLost = false;  ///< Then nothing is handed back to a display that is gone.

  /// Asked first because the display libraries print complaints of their own.
  static bool MayHaveDisplay() {
    if (std::string_view(SDL_GetPlatform()) != "Linux" || SDL_getenv("SDL_VIDEODRIVER")) return true;
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  }
};

/// Spaces frames evenly at the frame-rate target.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one.
  float WaitForFrame() {
    const std::chrono::nanoseconds period(1'000'000'000 / Time::FrameRateTarget());
    const auto previous = due_;
    due_ = std::max(due_ + period, SteadyClock::now());
    std::this_thread::sleep_until(due_);
    return std::chrono::duration<float>(due_ - previous).count();
  }

 private:
  SteadyClock::time_point due_ = SteadyClock::now();
};

}  // namespace

struct Window::Native {
  System system;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  FramePacer pacer;
  bool phone = false;
  int displayConnection = -1;  ///< The X server's socket, when there is one.

  ~Native() {
    if (!system.displayLost) return;
    (void)context.release();
    (void)window.release();
  }

  /// The X server hung up: the game cannot draw or hear the player any more.
  bool LostDisplay() {
    if (displayConnection < 0) return false;
    pollfd connection{.fd = displayConnection, .events = 0, .revents = 0};
    system.displayLost = poll(&connection, 1, 0) > 0 && (connection.revents & (POLLHUP | POLLERR | POLLNVAL));
    return system.displayLost;
  }

  void FindDisplayConnection() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window.get(), &info) && info.subsystem == SDL_SYSWM_X11) {
      displayConnection = XConnectionNumber(info.info.x11.display);
    }
#endif
  }

  Int2 Pixels() const {
    Int2 pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    return glm::max(pixels, Int2{1});
  }

  float PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return float(Pixels().x) / float(std::max(width, 1));
  }

  /// Both ways: what the player did, and what the game asks of the device.
  void Exchange(Device& device) const {
    device.screen = Pixels();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      device.wantsToQuit |= event.type == SDL_QUIT;
      FeedInput(event, PixelsPerPoint());
    }
    device.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (device.wantsText != bool(SDL_IsTextInputActive()))
      device.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, Interrupt);
  // A save that outgrows the user's quota is an error to report, not a reason to die.
  std::signal(SIGXFSZ, SIG_IGN);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
  native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.size.x, options.size.y, flags));
  if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  if (!native_->context) Refuse("OpenGL ES 3.0 is not available");
  SDL_SetWindowMinimumSize(native_->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  // Waits for the screen, but not with a frame that is already late.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  native_->phone = options.phone;
  native_->FindDisplayConnection();
}

Window::~Window() = default;

Device Window::Describe() const {
  return {.isPhone = native_->phone, .memoryMb = SDL_GetSystemRAM(), .screen = native_->Pixels()};
}

void Window::Play(Runtime& runtime) {
  Picture picture;
  while (!ThisDevice().wantsToQuit) {
    const float seconds = WaitForFrame();
    if (MustClose()) return;
    native_->Exchange(ThisDevice());
    runtime.RunFrame(seconds);
    Present(picture);
  }
}

float Window::WaitForFrame() { return native_->pacer.WaitForFrame(); }

bool Window::MustClose() {
  if (!native_->LostDisplay()) return interrupted;
  LogWarning("The display went away: the game is saved and ends.");
  return true;
}

void Window::IgnoreInput() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
  ThisDevice().screen = native_->Pixels();
}

void Window::Present(Picture& picture) {
  picture.Draw();
  SDL_GL_SwapWindow(native_->window.get());
}

std::filesystem::path UserDataFolder(const std::string& game) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", game.c_str()), SDL_free);
  // With a home that cannot be written to, the game still plays, and the save reports its own trouble.
  return path ? std::filesystem::path(path.get()) : std::filesystem::path(game + " save");
}

}  // namespace engine
