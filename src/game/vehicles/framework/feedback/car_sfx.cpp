/*
 * Plays the engine and its extras on top of the sounds of VehicleSFX. At start it turns the
 * pattern source into one looping source per engine clip, ordered from low to high revolutions.
 * Each frame sets their pitch and volume from the car's revolutions, by one rule while the engine
 * runs and another while it rests, then updates turbo and boost. Starter, gears and backfire are
 * one-shots driven by the car's events.
 */
#include "game/vehicles/framework/feedback/car_sfx.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "game/vehicles/framework/car_controller.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kFadeInWidth = 0.2f;
constexpr float kFadeOutWidth = 0.3f;
constexpr float kGearVolume = 0.4f;
constexpr float kBlowOffThreshold = 0.2f;  ///< For the turbo's pressure and for the accelerator.

bool IsUsable(const SoundSource* source) { return source && source->Owner().IsActive(); }

}  // namespace

void CarSFX::OnStart() {
  car_ = Owner().GetAbove<CarController>();
  if (!car_) {
    LogError("[{}] CarSFX without CarController in parent", Owner().Name());
    // OnFrame uses car_ unchecked, so the component turns itself off without one.
    return SetEnabled(false);
  }
  VehicleSFX::OnStart();
  car_->BackFireAction.Bind(this, &CarSFX::PlayBackfire);
  car_->OnStartEngineAction.Bind(this, [this] { PlayOnce(StartEngineClip); });
  car_->OnStopEngineAction.Bind(this, [this] { PlayOnce(StopEngineClip); });
  car_->OnChangeGearAction.Bind(this, &CarSFX::PlayGear);
  if (IsUsable(EngineSourceRef)) MakeEngineSources();
}

void CarSFX::MakeEngineSources() {
  SoundSource& pattern = *EngineSourceRef;
  bool patternUsed = false;
  // The order matters: a layer's index is also its index in ranges_. An empty clip is passed over
  // and the later ones move down.
  for (const SharedSound& clip : {LowEngineClip, MediumEngineClip, HighEngineClip}) {
    if (!clip) continue;
    // The pattern itself serves as the layer whose clip it already carries.
    if (clip == pattern.clip) {
      patternUsed = true;
      engineSources_.emplace_back(pattern);
      continue;
    }
    Object& holder = pattern.Owner().Parent()->AddChild(fmt::format("Engine source ({})", engineSources_.size()),
                                                        pattern.Owner().LocalPosition());
    engineSources_.emplace_back(AddSourceLike(pattern, holder))->clip = clip;
  }
  // Without any clip the pattern plays alone with its own. If other sources replaced it, it is
  // destroyed, but only here, after the last copy of its settings.
  if (engineSources_.empty()) {
    engineSources_.emplace_back(pattern);
  } else if (!patternUsed) {
    pattern.Destroy();
  }
  if (engineSources_.size() == 2) ranges_ = {0.3f, 1.f};
  if (engineSources_.size() == 3) ranges_ = {0.3f, 0.6f, 1.f};
  // Starts from rest, so the first cranking winds up from silence.
  for (const Ref<SoundSource>& source : engineSources_) source->pitch = 0.f;
}

void CarSFX::OnFrame() {
  VehicleSFX::OnFrame();
  if (car_->EngineIsOn()) {
    UpdateRunningEngine();
  } else {
    UpdateRestingEngine();
  }
  if (car_->Engine.EnableTurbo && IsUsable(TurboSource)) UpdateTurbo();
  if (car_->Engine.EnableBoost && IsUsable(BoostSource)) UpdateBoost();
}

void CarSFX::UpdateRunningEngine() {
  const float revs = InverseLerp(car_->MinRPM(), car_->MaxRPM(), car_->EngineRPM());
  for (std::size_t layer = 0; layer < engineSources_.size(); ++layer) {
    SoundSource& source = *engineSources_[layer];
    source.pitch = Lerp(MinEnginePitch, MaxEnginePitch, revs);
    source.volume = LayerVolume(layer, revs);
    PlayWhileAudible(source);
  }
}

// A layer reaches full volume at the end of the range below it and begins to fade at the end of
// its own, so neighbours overlap. With a first range of 0.3, the lowest layer at 0.45 has faded by
// 0.15 / 0.3 and plays at half volume.
float CarSFX::LayerVolume(std::size_t layer, float revs) const {
  const float fadedOut = InverseLerp(ranges_[layer], ranges_[layer] + kFadeOutWidth, revs);
  const float fadedIn = layer == 0 ? 1.f : InverseLerp(ranges_[layer - 1] - kFadeInWidth, ranges_[layer - 1], revs);
  return fadedIn - fadedOut;
}

/// Off or cranking: the lowest loop winds down to silence, or up to the idle.
void CarSFX::UpdateRestingEngine() {
  const float target = MinEnginePitch * InverseLerp(0.f, car_->MinRPM(), car_->EngineRPM());
  for (std::size_t layer = 0; layer < engineSources_.size(); ++layer) {
    SoundSource& source = *engineSources_[layer];
    // The lowest loop's pitch moves by at most 1 a second: from 1.5 it needs a second and a half
    // to fall silent. Its volume follows that pitch, reaching full at MinEnginePitch.
    source.pitch = layer == 0 ? MoveTowards(source.pitch, target, Time::Delta()) : target;
    source.volume = layer == 0 ? InverseLerp(0.f, MinEnginePitch, source.pitch) : 0.f;
    PlayWhileAudible(source);
  }
}

void CarSFX::UpdateTurbo() {
  const float turbo = Clamp01(car_->CurrentTurbo());
  TurboSource->volume = turbo * MaxTurboVolume;
  TurboSource->pitch = Lerp(MinTurboPith, MaxTurboPith, turbo);
  PlayWhileAudible(*TurboSource);

  const bool liftedOff = car_->CurrentAcceleration() < kBlowOffThreshold || car_->InChangeGear();
  // Needs built-up pressure together with a released accelerator or a gear change. The interval
  // keeps a held state from repeating the sound every frame.
  if (turbo > kBlowOffThreshold && liftedOff && Time::RealNow() - blewOffAt_ > MinTimeBetweenBlowOffSounds) {
    PlayOnce(TurboBlowOffClip, MaxBlowOffVolume * turbo);
    blewOffAt_ = Time::RealNow();
  }
}

void CarSFX::UpdateBoost() {
  if (!car_->InBoost()) return BoostSource->Stop();
  if (!BoostSource->IsPlaying()) BoostSource->Play();
}

void CarSFX::PlayGear(int gear) {
  // Gears 1 and -1 make no sound; neutral and the higher gears do.
  if (std::abs(gear) != 1) PlayOnce(GearClip, kGearVolume);
}

void CarSFX::PlayBackfire() {
  if (!BackFireClips.empty()) PlayOnce(BackFireClips[Dice().Range(0, int(BackFireClips.size()))]);
}

}  // namespace Qz
