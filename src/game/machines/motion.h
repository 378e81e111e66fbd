// The small moves that machines share.
#pragma once

#include <span>

#include "engine/scene/object.h"

namespace Qz {
class CarController;
}

/// One segment of a telescoping arm, and the local coordinates between which it slides.
struct CraneArmConfig {
  engine::Ref<engine::Object> trans;
  float min = 0.f, max = 0.f;

  engine::Vec3 GetLoacation() const { return trans->LocalPosition(); }
  void SetLoacation(engine::Vec3 position) const { trans->SetLocalPosition(position); }
};

namespace machine {

enum Axis { kX, kY, kZ };

/// Moves a part along one of its parent's axes, between two stops.
void Slide(engine::Object& part, Axis axis, float distance, float min, float max);
void Slide(std::span<const CraneArmConfig> segments, Axis axis, float distance);

/// Hangs a thing exactly on a mount. Its body, if it has one, stops moving by itself.
void HangOn(engine::Object& thing, engine::Object& mount);

/// The car that the player sits in, or none.
engine::Ref<Qz::CarController> DrivenCar();

}  // namespace machine
