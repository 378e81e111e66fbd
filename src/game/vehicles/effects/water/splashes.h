// What a vehicle does to the water's surface.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class Water;
}  // namespace engine

namespace Qz {
class CarController;
}

/// Keeps a wheel's splash, its child 0, on the water below it while the car moves.
class WaterPhysicsController : public engine::Component {
 public:
  engine::LayerMask mask = 0;       ///< The water's layer, and those of whatever may lie over it.
  engine::Ref<engine::Body> rigid;  ///< That of the VHX car above unless set; without one it does nothing.

 private:
  void OnCreate() override;
  void OnFrame() override;

  engine::Vec3 home_;  ///< Local.
};

/// Makes the scene's waters ripple around the car that the player drives.
class RippleObjectSetter : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> RippleObjects;  ///< The first rides with the car.
  std::vector<engine::Ref<engine::Water>> rippleManager;

  /// Null takes it back.
  void SetRippleObjes(Qz::CarController* car);

 private:
  void OnCreate() override;
};
