#pragma once

#include "engine/scene/component.h"

namespace engine {
class SprungWheel;
class WheelCollider;
}  // namespace engine

namespace Qz {
class CarController;
}

/// Beside a wheel collider: feels around the tyre with a fan of rays and lets the wheel grow by as much as an obstacle
/// reaches into it, so that it rolls up instead of hanging on the edge.
class AntiStuckSystem : public engine::Component {
 public:
  bool useWheelAntiStuck = false;  ///< Starts two seconds in.
  int raysNumber = 36;             ///< The fan has one direction more, and three rays in each.
  float raysMaxAngle = 180.f;      ///< Degrees, centred on straight down.
  float wheelWidth = 0.25f;
  engine::Ref<engine::Object> wheelModel;  ///< The rays start at its position.
  engine::Ref<Qz::CarController> carController;
  float maxRadius = 0.f;  ///< The most metres it may add.
  float radiusSmoothFactor = 10.f;
  engine::LayerMask _mask = engine::kAllLayers;

  void SetAntiStuck(bool on) { useWheelAntiStuck = probing_ = on; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void TakeRadius();
  float DeepestIntrusion() const;
  engine::SprungWheel& Bearer() const;

  engine::Ref<engine::WheelCollider> _wheelCollider;
  float orgRadius = 0.f;
  float radius_ = 0.f;  ///< As last written.
  bool probing_ = false;
};
