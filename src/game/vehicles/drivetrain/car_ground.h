// How a car learns what it stands on.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace engine {
class WheelModel;
struct TyreFriction;
struct WheelHit;
}  // namespace engine

namespace Qz {
struct GroundConfig;
}

/// Gives a car's tyres the grip of the ground that one of them last touched.
class KOV_WheelController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::WheelModel>> _wheels;
  /// Paired by index. Ground that is not listed takes the entry of Default.
  std::vector<Qz::GroundType> _groundTypes;
  std::vector<std::shared_ptr<const engine::TyreFriction>> _frictions;

  const Qz::GroundConfig& CurrentGroundConfig() const;

 private:
  void OnCreate() override;
  void OnWheelHit(const engine::WheelHit& hit);
  bool FitFriction(Qz::GroundType type);

  Qz::GroundType ground_ = Qz::GroundType::Default;
  Qz::GroundType fitted_ = Qz::GroundType::Default;
};

/// Looks under the middle of the car after every frame.
class KOV_CarGroundDetection : public engine::Component {
 public:
  engine::LayerMask _collisionLayers = 0;

  Qz::GroundType GroundLayer() const { return ground_; }
  const Qz::GroundConfig& CurrentGroundConfig() const;

 private:
  void OnLateFrame() override;

  Qz::GroundType ground_ = Qz::GroundType::Default;
};

struct FrictionPreset {
  Qz::GroundType groundType = Qz::GroundType::Default;
  float ForwardFriction = 1.f;
  float SidewaysFriction = 1.f;

  float AverageFriction() const { return (ForwardFriction + SidewaysFriction) * 0.5f; }
};

/// The grip of a tyre, as the wheel shop shows it.
class WheelProperties : public engine::Component {
 public:
  std::vector<FrictionPreset> FrictionPresets;
  FrictionPreset DefaultFriction;

  FrictionPreset GetFriction(Qz::GroundType type) const;
};
