#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/vehicles/framework/feedback/impact_range.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Qz {

class CarController;
class VehicleController;
class Wheel;

/// The particles of any vehicle: what flies in a crash, what its wheels throw up, and the trails of sliding tyres.
class VehicleVFX : public engine::Component {
 public:
  struct CollissionParticles : ImpactRange {
    engine::Ref<engine::ParticleSystem> Particles;
  };

  float MinTimeBetweenCollisions = 0.1f;
  engine::Ref<engine::ParticleSystem> DefaultCollisionParticles;
  std::vector<CollissionParticles> CollisionParticlesList;
  engine::Ref<engine::TrailRenderer> TrailRef;  ///< The pattern of the trails; none for a vehicle that leaves none.

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct WheelEffects {
    float owed = 0.f;  ///< The fraction of a particle not yet emitted.
    engine::Ref<engine::TrailRenderer> trail;
  };

  void PlayCollision(VehicleController&, const engine::Contact& contact);
  void ThrowUp(const Wheel& wheel, WheelEffects& effects);
  void LayTrail(const Wheel& wheel, WheelEffects& effects);

  engine::Ref<VehicleController> vehicle_;
  std::vector<WheelEffects> wheels_;
  float collidedAt_ = -1e9f;
};

/// Adds the engine's: exhaust, backfire, boost flames and the smoke of damage.
class CarVFX : public VehicleVFX {
 public:
  using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;

  Systems ExhaustParticles, BackFireParticles, BoostParticles;
  engine::Ref<engine::ParticleSystem> EngineHealth75Particles, EngineHealth50Particles, EngineHealth25Particles;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowEngineHealth();
  void Emit(const Systems& systems, int count) const;
  engine::Routine PuffWhileCranking(float seconds);

  engine::Ref<CarController> car_;
};

}  // namespace Qz
