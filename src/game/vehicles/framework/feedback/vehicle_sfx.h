#pragma once

#include <array>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "game/vehicles/drivetrain/ground_type.h"
#include "game/vehicles/framework/feedback/impact_range.h"
#include "game/vehicles/framework/sleep_listener.h"

class KOV_CarGroundDetection;

namespace engine {
class SoundSource;
}

namespace Qz {

class VehicleController;
enum class GlassShardsType;

/// The sounds of any vehicle: tyres on the ground, knocking springs, crashes, scraping and breaking glass. Whatever
/// clip or source is left empty is skipped.
class VehicleSFX : public engine::Component, public IVehicleSleepListener {
 public:
  struct GroundSound {
    Qz::GroundType GroundType = Qz::GroundType::Default;
    engine::SharedSound IdleGroundClip;
    engine::SharedSound SlipGroundClip;
    float VolumeDivide = 30.f;  ///< The speed at which rolling would be at full volume.
    engine::Ref<engine::SoundSource> Source;
  };
  struct ColissionEvent : ImpactRange {
    engine::SharedSound AudioClip;
  };

  /// Thresholds of a knock: the first wheel's damper force, as a share of its spring's greatest.
  float LowSuspensionForce = 0.2f;
  float MediumSuspensionForce = 0.4f;
  float HighSuspensionForce = 0.6f;
  engine::SharedSound LowSuspensionClip, MediumSuspensionClip, HighSuspensionClip;
  float MinTimeBetweenSuspensionSounds = 0.2f;

  engine::Ref<engine::SoundSource> WheelsEffectSourceRef;  ///< The pattern of the ground sounds' sources.
  std::vector<GroundSound> GroundSounds;                   ///< The first also serves ground that is not listed.

  float MinTimeBetweenCollisions = 0.1f;
  float DefaultMagnitudeDivider = 20.f;  ///< The speed of a crash at full volume.
  engine::SharedSound DefaultCollisionClip;
  std::vector<ColissionEvent> CollisionEvents;

  engine::Ref<engine::SoundSource> FrictionEffectSourceRef;  ///< The pattern of the scraping sounds' sources.
  float PlayFrictionTime = 0.5f;
  engine::SharedSound DefaultFrictionClip;
  std::vector<ColissionEvent> FrictionEvents;

  engine::SharedSound EasyShardsClip, MediumShardsClip, HardShardsClip;
  engine::Ref<engine::SoundSource> OtherEffectsSource;  ///< Plays the one-shots.

  /// Puts the player's ears on the vehicle, and takes them off again.
  void AddStudioListiner();
  void RemoveStudioListiner();
  void PlayGlassShards(GlassShardsType type, engine::Vec3 position);

 protected:
  void OnStart() override;
  void OnFrame() override;
  void PlayOnce(const engine::SharedSound& clip, float volume = 1.f);
  /// A new silent, looping source that is heard as `pattern` is.
  static engine::SoundSource& AddSourceLike(const engine::SoundSource& pattern, engine::Object& owner);
  static void PlayWhileAudible(engine::SoundSource& source);

 private:
  struct FrictionSoundData {
    engine::Ref<engine::SoundSource> Source;
    float LastFrictionTime = 0.f;
  };
  static constexpr float kLongAgo = -1e9f;

  void OnPhysicsStep() override;
  void UpdateGroundSounds();
  void UpdateGroundSound(GroundSound& sound, bool underWheels, float slip);
  void UpdateScraping();
  void PlayCollision(VehicleController&, const engine::Contact& contact);
  void PlayScrape(VehicleController&, const engine::Contact& contact);
  float SpeedAgainst(const engine::Contact& contact) const;

  engine::Ref<VehicleController> vehicle_;
  engine::Ref<KOV_CarGroundDetection> ground_;
  std::vector<FrictionSoundData> scrapes_;
  std::array<float, 3> knockedAt_{kLongAgo, kLongAgo, kLongAgo};
  std::array<float, 3> shatteredAt_{kLongAgo, kLongAgo, kLongAgo};
  float collidedAt_ = kLongAgo;
  float startedAt_ = 0.f;
};

}  // namespace Qz
