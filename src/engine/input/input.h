#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Keys, and the buttons of the mouse and the gamepad.
// clang-format off
enum class Key {
  kNone,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypad4, kKeypad5, kKeypad6, kKeypad7, kKeypad8, kKeypad9,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kUp, kDown, kLeft, kRight, kSpace, kEnter, kEscape, kTab, kBackspace, kDelete, kHome, kEnd, kPageUp, kPageDown,
  kLeftShift, kRightShift, kLeftControl, kRightControl, kLeftAlt, kRightAlt, kMinus, kEquals, kComma, kPeriod,
  kMouseLeft, kMouseRight, kMouseMiddle,
  kPadA, kPadB, kPadX, kPadY, kPadLeftShoulder, kPadRightShoulder, kPadBack, kPadStart, kPadLeftStick, kPadRightStick,
  kPadUp, kPadDown, kPadLeft, kPadRight,
  kCount
};
// clang-format on

/// Sticks run -1..1, right and up positive; triggers 0..1.
enum class PadAxis { kLeftX, kLeftY, kRightX, kRightY, kLeftTrigger, kRightTrigger, kCount };

struct Touch {
  enum class Phase { kBegan, kMoved, kStill, kEnded };

  int finger = 0;  ///< The same from kBegan to kEnded; the lowest free number.
  Phase phase = Phase::kBegan;
  Vec2 position;  ///< Pixels from the bottom left.
  Vec2 delta;     ///< Since the last frame.
};

/// What the player does in this frame. Nothing is lost between frames: a tap shorter than a frame lasts one.
class Input {
 public:
  Input() = delete;

  static bool IsHeld(Key key);
  static bool WentDown(Key key);
  static bool WentUp(Key key);
  /// UTF-8 text typed since the last frame.
  static const std::string& TypedText();

  /// The fingers on the screen, oldest first. On a phone the mouse, if any, is one of them.
  static std::span<const Touch> Touches();
  /// What the interface reacts to: the touches and, on a desktop, the mouse as finger kMouseFinger while its left
  /// button is held.
  static std::span<const Touch> Pointers();
  static constexpr int kMouseFinger = -1;

  /// The first finger also moves the mouse and holds kMouseLeft, so code written for one works with the other.
  static Vec2 MousePosition();
  static Vec2 MouseDelta();
  /// Notches in this frame, away from the player positive.
  static float MouseWheel();

  /// "Horizontal" and "Vertical" (WASD, the arrows, the left stick): -1..1, keys easing in and out.
  /// "Mouse X", "Mouse Y" (a tenth of the pixels moved) and "Mouse ScrollWheel" (0.1 a notch).
  /// For a gamepad: "Steer", "Acceleration", "BrakeReverse", "Pitch", "Look X" and "Look Y". Any other name is 0.
  static float Axis(std::string_view name);
  /// The same without easing.
  static float RawAxis(std::string_view name);
  static float Pad(PadAxis axis);

  /// Gravity in g along the screen's axes: x is positive when the right edge is tilted down.
  static Vec3 Acceleration();
};

}  // namespace engine
