#pragma once

#include "game/vehicles/framework/feedback/vehicle_sfx.h"

namespace Qz {

class CarController;

/// A vehicle's sounds and those of its engine: up to three loops blended by the revolutions, starter, gears, turbo,
/// boost and backfire.
class CarSFX : public VehicleSFX {
 public:
  engine::Ref<engine::SoundSource> EngineSourceRef;  ///< The pattern of the engine's sources, alone on its object.
  engine::SharedSound StartEngineClip, StopEngineClip;
  engine::SharedSound LowEngineClip, MediumEngineClip, HighEngineClip;
  float MinEnginePitch = 0.5f;
  float MaxEnginePitch = 1.5f;

  engine::Ref<engine::SoundSource> TurboSource;
  engine::SharedSound TurboBlowOffClip;
  float MaxBlowOffVolume = 0.5f;
  float MinTimeBetweenBlowOffSounds = 1.f;
  float MaxTurboVolume = 0.5f;
  float MinTurboPith = 0.5f;
  float MaxTurboPith = 1.5f;

  engine::Ref<engine::SoundSource> BoostSource;
  std::vector<engine::SharedSound> BackFireClips;
  engine::SharedSound GearClip;

  const std::vector<engine::Ref<engine::SoundSource>>& EngineSources() const { return engineSources_; }

 private:
  void OnStart() override;
  void OnFrame() override;

  void MakeEngineSources();
  void UpdateRunningEngine();
  void UpdateRestingEngine();
  void UpdateTurbo();
  void UpdateBoost();
  float LayerVolume(std::size_t layer, float revs) const;
  void PlayGear(int gear);
  void PlayBackfire();

  engine::Ref<CarController> car_;
  std::vector<engine::Ref<engine::SoundSource>> engineSources_;
  std::vector<float> ranges_{1.f};  ///< The share of the revolutions up to which each source has its full volume.
  float blewOffAt_ = 0.f;
};

}  // namespace Qz
