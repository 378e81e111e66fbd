#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// What the game runs on. The window fills it in; tests set what they need.
struct Device {
  bool isPhone = true;
  int memoryMb = 4000;
  Int2 screen{1280, 720};     ///< Pixels.
  Vec4 unsafeMargins;         ///< Pixels lost to notches and corners: left, bottom, right, top.
  float resolutionScale = 1;  ///< The picture's density relative to the screen's own.
  bool keepAwake = false;     ///< Set by the game to stop the screen from sleeping.
  bool wantsText = false;     ///< Set while a text field has the focus, so that a phone shows its keyboard.
  bool wantsToQuit = false;   ///< Set by the game to quit in order after this frame.

  Rect SafeArea() const {
    return {{unsafeMargins.x, unsafeMargins.y}, Vec2(screen) - Vec2{unsafeMargins.z, unsafeMargins.w}};
  }
};

Device& ThisDevice();

/// A file that ships beside the program, such as "assets/shaders/sky.frag" or "fonts/Inter-Bold.otf".
std::filesystem::path ShippedFile(std::string_view relativePath);

/// Gives the memory that the program has freed back to the system, where the C library keeps it otherwise: after a
/// scene is gone, so that going back and forth between scenes does not leave the game ever larger.
void ReturnFreedMemory();

}  // namespace engine
