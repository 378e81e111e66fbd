#pragma once

#include "engine/physics/collider.h"
#include "game/vehicles/drivetrain/ground_detection.h"
#include "game/vehicles/drivetrain/ground_entity.h"

/// What a collider says it is at a point; Default when it doesn't say, or the scene has no register of grounds.
inline Qz::GroundType GroundTypeAt(const engine::Collider& collider, engine::Vec3 point) {
  if (!Qz::GroundDetection::Instance) return Qz::GroundType::Default;
  const auto entity = Qz::GroundDetection::GetGroundEntity(collider.Owner());
  return entity ? entity->GetGroundConfig(point).GroundType : Qz::GroundType::Default;
}
