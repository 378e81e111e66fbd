// What the driving HUD says to a driver who presses a pedal while the engine is off, or too damaged to pull.
#pragma once

#include "engine/scene/component.h"

namespace Qz {
class CarControllerInput;
}

/// Asks for the engine to be started when a pedal is pressed with it off, by keys or by touch alike: `hint` (the
/// words "Press START" and a swelling ring about the start button) shows for a while after the last press.
class EngineOffHint : public engine::Component {
 public:
  engine::Ref<Qz::CarControllerInput> input;
  engine::Ref<engine::Object> hint;
  float showFor = 2.5f;  ///< Seconds after the last press.

  bool Asking() const { return left_ > 0.f; }

 private:
  void OnFrame() override;

  float left_ = 0.f;
};

/// Tells a driver why the car hardly answers the pedals, and what mends it: `overturned` shows while it lies on its
/// side or roof, and `damaged` while its engine is too damaged to pull or likely to fail to start, with the repair
/// button's own damage frame (`ping`). Each shows while a pedal is pressed and for a while after, the first over the
/// second.
class DriveTroubleHint : public engine::Component {
 public:
  engine::Ref<Qz::CarControllerInput> input;
  engine::Ref<engine::Object> overturned, damaged, ping;
  float weakBelow = 0.5f;   ///< Of the engine's health: below it the engine gives less than half its pull.
  float tippedFrom = 60.f;  ///< Degrees off upright.
  float showFor = 4.f;      ///< Seconds after the last press.

  enum class Trouble { kNone, kOverturned, kDamaged };
  /// What it tells of now.
  Trouble Telling() const { return left_ > 0.f ? trouble_ : Trouble::kNone; }

 private:
  void OnFrame() override;
  Trouble Find() const;

  Trouble trouble_ = Trouble::kNone;
  float left_ = 0.f;
};
