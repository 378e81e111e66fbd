// What the driving HUD says to a driver who presses a pedal while the engine is off.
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
