#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/device.h"

namespace engine {

class Picture;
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

  /// For a game that something else plays, such as a script, a frame at a time: Play is made of these.
  /// Sleeps until the next frame is due at the game's frame-rate target, and returns the seconds since the last one.
  float WaitForFrame();
  /// True once the window should close: the display went away, or the process was interrupted or terminated.
  bool MustClose();
  /// Takes the window's events without passing them on, since the game is not played by hand, and reads its size.
  void IgnoreInput();
  /// Draws the picture's frame and shows it in the window.
  void Present(Picture& picture);

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

/// The folder in which the system keeps this user's data for that game.
std::filesystem::path UserDataFolder(const std::string& game);

}  // namespace engine
