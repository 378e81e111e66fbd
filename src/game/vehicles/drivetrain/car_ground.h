// How a car learns what it stands on.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace engine {
class Body;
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
  /// By tread, the share of each ground's grip that the tread keeps, by GroundType. Tread 0 is the stock one.
  std::vector<std::array<float, Qz::kGroundTypeCount>> treadGrips;

  const Qz::GroundConfig& CurrentGroundConfig() const;
  /// The tyres take that tread's grip at once. A tread the table lacks grips as the ground alone.
  void SetTread(int tread);
  int Tread() const { return tread_; }
  /// The friction of the tyres on that ground with that tread: what driving uses.
  engine::TyreFriction FrictionOn(Qz::GroundType type, int tread) const;

 private:
  void OnCreate() override;
  void OnWheelHit(const engine::WheelHit& hit);
  bool FitFriction(Qz::GroundType type);

  Qz::GroundType ground_ = Qz::GroundType::Default;
  Qz::GroundType fitted_ = Qz::GroundType::Default;
  int tread_ = 0;
};

/// Looks under the middle of the car after every frame in which its body is awake: a parked car has not moved, and
/// keeps the ground it came to rest on, at no cost.
class KOV_CarGroundDetection : public engine::Component {
 public:
  engine::LayerMask _collisionLayers = 0;

  Qz::GroundType GroundLayer() const { return ground_; }
  const Qz::GroundConfig& CurrentGroundConfig() const;

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  engine::Ref<engine::Body> body_;  ///< The car's own.
  Qz::GroundType ground_ = Qz::GroundType::Default;
  bool lookedOnce_ = false;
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
