#pragma once

#include "engine/scene/component.h"
#include "game/player/cameras/clear_sight.h"

/// On a camera's pivot: keeps the camera where it sees the pivot, pulled in along its rest direction or lifted over
/// what stands behind.
class CameraCollision : public engine::Component {
 public:
  engine::Ref<engine::Object> t_camera;  ///< Below the pivot. Its tilt is put back when the player leaves a car.
  engine::LayerMask m_occlusionMask = 0;
  engine::Ref<engine::Object> lookedThrough;  ///< What the pivot is part of, such as the character.
  float minDistance = 1.f;                    ///< Metres from the pivot under which the camera rises instead.
  float maxDistance = 4.f;

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  engine::Vec3 dollyDir;
  engine::Quat restRotation;
  ClearSight sight_;
};
