// What the driving HUD says to a driver who has left low range on and wants to go faster.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}
namespace Qz {
class CarController;
class CarControllerInput;
}  // namespace Qz
class KOV_GearBoxModule;

/// Low range holds the car to a walking pace, which is easy to forget: while it is on and the accelerator holds the car
/// at that pace for `heldFor`, `words` show how to leave it and the LOW switch swells (`ping`), until the driver lets
/// go for `showFor` or leaves low range.
class LowRangeHint : public engine::Component {
 public:
  engine::Ref<Qz::CarControllerInput> input;
  engine::Ref<engine::Object> words;
  engine::Ref<engine::ClipPlayer> ping;
  float heldFor = 1.5f;   ///< Seconds at low range's top speed before it tells.
  float showFor = 4.f;    ///< Seconds after the car was last held there.
  float nearTop = 0.85f;  ///< Of low range's top speed, from which the car counts as held by it.

  bool Telling() const { return left_ > 0.f; }

 private:
  void OnFrame() override;
  bool HeldByLowRange();
  void Show(bool telling);

  engine::Ref<Qz::CarController> car_;
  engine::Ref<KOV_GearBoxModule> gearbox_;  ///< The car's, found once for each car.
  float held_ = 0.f;
  float left_ = 0.f;
};
