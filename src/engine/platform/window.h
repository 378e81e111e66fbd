#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/device.h"

namespace engine {

class Runtime;

struct WindowOptions {
  std::string title;
  Int2 size{1280, 720};
  bool fullscreen = false;
  bool phone = false;  ///< The game takes the machine for a phone, and the mouse for a finger.
};

/// The game's window with its OpenGL ES 3.0 context, and the loop that plays a Runtime in it.
class Window {
 public:
  /// Throws std::runtime_error, with one line saying why, when there is no display or no OpenGL ES 3.0.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// The machine as the game should know it.
  Device Describe() const;
  /// Runs and draws frames at the game's frame-rate target until the window is closed, the game asks to quit, or the
  /// process is interrupted or terminated.
  void Play(Runtime& runtime);

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

/// The folder in which the system keeps this user's data for that game.
std::filesystem::path UserDataFolder(const std::string& game);

}  // namespace engine
