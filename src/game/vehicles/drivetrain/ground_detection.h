#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/foundation/singleton.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace engine {
class ParticleSystem;
}

namespace Qz {

class IGroundEntity;

/// What one type of ground does to a vehicle.
struct GroundConfig {
  std::string Caption;
  Qz::GroundType GroundType = Qz::GroundType::Default;
  /// Shared by every wheel: what a rolling and a slipping one throws up.
  engine::Ref<engine::ParticleSystem> IdleParticles;
  engine::Ref<engine::ParticleSystem> SlipParticles;
  bool TemperatureDependent = false;  ///< Only a hot tyre makes the particles.
  bool SpeedDependent = false;        ///< The faster, the more of them.
  float WheelStiffness = 1.f;
  float ForwardVelocityMax = 50.f;  ///< m/s
};

/// The scene's register of grounds. What it hands out lives as long as the scene.
class GroundDetection : public Singleton<GroundDetection> {
 public:
  GroundType DefaultGroundType = GroundType::Asphalt;
  std::vector<GroundConfig> Configs;

  /// The default one for a type that has none.
  static const GroundConfig& GetGroundConfig(GroundType type);
  /// Makes the register from the settings when the scene has none.
  static const GroundConfig& GetDefaultGroundConfig();
  static engine::Ref<IGroundEntity> GetGroundEntity(const engine::Object& object);
  /// The ground of that object at that point, or the default one when it doesn't say.
  static const GroundConfig& GroundAt(const engine::Object& object, engine::Vec3 point);

 private:
  struct Answer {
    engine::Lifeline object;
    engine::Ref<IGroundEntity> entity;
  };

  void AwakeSingleton() override;

  std::array<const GroundConfig*, kGroundTypeCount> byType_{};
  std::unordered_map<const engine::Object*, Answer> entities_;
};

}  // namespace Qz
