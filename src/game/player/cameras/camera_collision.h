#pragma once

#include "engine/scene/component.h"

/// On a camera's pivot: pulls the camera in along its rest direction when something solid is in the way.
class CameraCollision : public engine::Component {
 public:
  engine::Ref<engine::Object> t_camera;  ///< Below the pivot. Its tilt is put back when the player leaves a car.
  engine::LayerMask m_occlusionMask = 0;
  float minDistance = 1.f;
  float maxDistance = 4.f;
  float smooth = 10.f;  ///< The rate at which it moves in and out.

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  engine::Vec3 dollyDir;
};
