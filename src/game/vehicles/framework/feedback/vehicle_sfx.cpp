/*
 * Turns a vehicle's motion and contacts into sound. Short sounds go through OtherEffectsSource or,
 * for glass, straight to a position, and time stamps keep them from crowding. Lasting sounds have
 * looping sources copied from a pattern: each frame sets their volume, and PlayWhileAudible starts
 * or stops them accordingly. Scraping joins both ways, since contacts only stamp a time that the
 * frame update turns into volume.
 */
#include "game/vehicles/framework/feedback/vehicle_sfx.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "game/vehicles/effects/damage/glass.h"
#include "game/vehicles/framework/vehicle_controller.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kSilence = 0.002f;
constexpr float kLoudestSpeed = 30.f;
constexpr float kSkidSlip = 0.9f;
// Taken from the slip to give the volume, so a skid that begins at 0.9 starts at 0.1.
constexpr float kSkidSilentSlip = 0.8f;
constexpr float kSkidSpeed = 3.5f;
constexpr float kLoudestGround = 0.5f;
constexpr float kGroundFadeRate = 10.f;
constexpr float kQuietStart = 0.5f;  ///< A vehicle settles on its springs without knocking.
constexpr float kKnockBaseVolume = 0.4f;
// Caps the speed of full volume, however high an event's upper bound is.
constexpr float kLargestDivider = 40.f;
constexpr float kScrapeSpeed = 1.f;
constexpr float kScrapeSpeedAgainstBody = 5.f;
constexpr float kShardsInterval = 0.5f;

}  // namespace

void VehicleSFX::OnStart() {
  vehicle_ = Owner().GetAbove<VehicleController>();
  if (!vehicle_) {
    LogError("[{}] VehicleSFX without VehicleController in parent", Owner().Name());
    // The frame and physics updates use vehicle_ unchecked.
    return SetEnabled(false);
  }
  startedAt_ = Time::Now();
  ground_ = vehicle_->Owner().GetBelow<KOV_CarGroundDetection>();
  vehicle_->CollisionAction.Bind(this, &VehicleSFX::PlayCollision);
  vehicle_->CollisionStayAction.Bind(this, &VehicleSFX::PlayScrape);
}

void VehicleSFX::AddStudioListiner() { Owner().Root().GetOrAdd<SoundListener>().SetEnabled(true); }

void VehicleSFX::RemoveStudioListiner() {
  // Switched off rather than destroyed, so that getting straight back in finds it usable.
  if (const Ref<SoundListener> listener = Owner().Root().Get<SoundListener>()) listener->SetEnabled(false);
}

void VehicleSFX::PlayOnce(const SharedSound& clip, float volume) {
  if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(clip, volume);
}

SoundSource& VehicleSFX::AddSourceLike(const SoundSource& pattern, Object& owner) {
  SoundSource& source = owner.Add<SoundSource>();
  source.volume = 0.f;
  source.loop = true;
  source.spatialBlend = pattern.spatialBlend;
  source.minDistance = pattern.minDistance;
  source.maxDistance = pattern.maxDistance;
  return source;
}

// Expects the volume to be set beforehand, and touches the source only when its playing state has
// to change.
void VehicleSFX::PlayWhileAudible(SoundSource& source) {
  const bool audible = source.volume > kSilence;
  if (audible == source.IsPlaying()) return;
  if (audible) {
    source.Play();
  } else {
    source.Stop();
  }
}

void VehicleSFX::OnFrame() {
  if (ground_ && ground_->IsEnabled() && WheelsEffectSourceRef && !GroundSounds.empty()) UpdateGroundSounds();
  UpdateScraping();
}

void VehicleSFX::UpdateGroundSounds() {
  const auto listed = std::ranges::find(GroundSounds, ground_->GroundLayer(), &GroundSound::GroundType);
  GroundSound& underWheels = listed == GroundSounds.end() ? GroundSounds.front() : *listed;
  // A ground's source is made the first time the vehicle is on it.
  if (!underWheels.Source) underWheels.Source = AddSourceLike(*WheelsEffectSourceRef, WheelsEffectSourceRef->Owner());

  // The worst slip of the wheels that touch the ground, in either direction.
  float slip = 0.f;
  for (const WheelEntry& entry : vehicle_->_wheels) {
    if (const auto& hit = entry.wheel->GroundHit()) {
      slip = std::max({slip, std::abs(hit->forwardSlip), std::abs(hit->sidewaysSlip)});
    }
  }
  // Every ground with a source is updated, so that the one just left fades out while the new one
  // rises.
  for (GroundSound& sound : GroundSounds) {
    if (sound.Source) UpdateGroundSound(sound, &sound == &underWheels && !vehicle_->_wheels.empty(), slip);
  }
}

void VehicleSFX::UpdateGroundSound(GroundSound& sound, bool underWheels, float slip) {
  const float speed = vehicle_->CurrentSpeed();
  const bool skidding = underWheels && slip >= kSkidSlip && speed > kSkidSpeed;
  const SharedSound& clip = skidding ? sound.SlipGroundClip : sound.IdleGroundClip;
  // Rolling at 9 with a divider of 30 asks for 0.3; skidding with a slip of 1 asks for 0.2. Both
  // are capped at kLoudestGround below.
  const float wanted = skidding ? slip - kSkidSilentSlip : speed / sound.VolumeDivide;

  SoundSource& source = *sound.Source;
  // Without a clip the source keeps its old one and fades out with it.
  if (clip) source.clip = clip;
  const float target = underWheels && clip ? Clamp(wanted, 0.f, kLoudestGround) : 0.f;
  source.volume = Lerp(source.volume, target, kGroundFadeRate * Time::Delta());
  source.pitch = Lerp(0.7f, 1.1f, source.volume);
  PlayWhileAudible(source);
}

void VehicleSFX::OnPhysicsStep() {
  // The front wheel is read next, so a vehicle without wheels must leave here.
  if (IsSleeping() || vehicle_->_wheels.empty() || Time::Now() - startedAt_ < kQuietStart) return;
  const WheelModel& wheel = *vehicle_->_wheels.front().wheel;
  const float force = wheel.DamperForce() / wheel.springForce;
  // Written as a negation so that a NaN, as from zero force over a zero spring, is turned away
  // too.
  if (!(force >= LowSuspensionForce)) return;

  // The size indexes both the clips and the time stamps, so a hard knock is not held back by a
  // recent soft one. With the default thresholds a force of 0.45 is size 1 and plays at 0.85.
  const int size = force >= HighSuspensionForce ? 2 : (force >= MediumSuspensionForce ? 1 : 0);
  if (Time::Now() - knockedAt_[size] < MinTimeBetweenSuspensionSounds) return;
  knockedAt_[size] = Time::Now();
  const SharedSound* clips[] = {&LowSuspensionClip, &MediumSuspensionClip, &HighSuspensionClip};
  PlayOnce(*clips[size], Clamp01(force + kKnockBaseVolume));
}

float VehicleSFX::SpeedAgainst(const Contact& contact) const {
  // Between two bodies the difference of their own velocities counts; against anything else, the
  // contact's relative velocity.
  return glm::length(contact.otherBody ? vehicle_->RB()->Velocity() - contact.otherBody->Velocity()
                                       : contact.relativeVelocity);
}

void VehicleSFX::PlayCollision(VehicleController& vehicle, const Contact& contact) {
  if (!vehicle.VehicleIsVisible() || Time::Now() - collidedAt_ < MinTimeBetweenCollisions) return;
  collidedAt_ = Time::Now();
  const float speed = SpeedAgainst(contact);
  const ColissionEvent* event = FindForImpact(CollisionEvents, contact.other.Layer(), speed);
  const bool bounded = event && std::isfinite(event->MaxMagnitudeCollision);
  // An entry's upper bound doubles as its speed of full volume: with a bound of 10, a crash at 5
  // plays at half. An unbounded entry, or none, uses DefaultMagnitudeDivider.
  const float divider = std::min(bounded ? event->MaxMagnitudeCollision : DefaultMagnitudeDivider, kLargestDivider);
  PlayOnce(event ? event->AudioClip : DefaultCollisionClip, InverseLerp(0.f, divider, speed));
}

void VehicleSFX::PlayScrape(VehicleController& vehicle, const Contact& contact) {
  if (!FrictionEffectSourceRef || vehicle.CurrentSpeed() < kScrapeSpeed) return;
  // Bodies moving along together, such as a load on the vehicle, make no scraping.
  if (contact.otherBody && SpeedAgainst(contact) <= kScrapeSpeedAgainstBody) return;
  const ColissionEvent* event =
      FindForImpact(FrictionEvents, contact.other.Layer(), glm::length(contact.relativeVelocity));
  const SharedSound& clip = event ? event->AudioClip : DefaultFrictionClip;
  if (!clip) return;

  // One source per clip: contacts that share a clip only renew its time.
  auto scrape =
      std::ranges::find_if(scrapes_, [&](const FrictionSoundData& each) { return each.Source->clip == clip; });
  if (scrape == scrapes_.end()) {
    scrape = scrapes_.insert(scrape, {AddSourceLike(*FrictionEffectSourceRef, FrictionEffectSourceRef->Owner())});
    scrape->Source->clip = clip;
  }
  scrape->LastFrictionTime = Time::Now();
}

void VehicleSFX::UpdateScraping() {
  const float speed = Clamp01(vehicle_->CurrentSpeed() / kLoudestSpeed);
  for (const FrictionSoundData& scrape : scrapes_) {
    // The range runs backwards, so a fresh contact gives 1 and one PlayFrictionTime old gives 0.
    // With 0.5 s, a contact 0.25 s ago halves the volume. Sources stay in the list for the next
    // scrape.
    scrape.Source->volume = speed * InverseLerp(PlayFrictionTime, 0.f, Time::Now() - scrape.LastFrictionTime);
    scrape.Source->pitch = Lerp(0.4f, 1.2f, speed);
    PlayWhileAudible(*scrape.Source);
  }
}

void VehicleSFX::PlayGlassShards(GlassShardsType type, Vec3 position) {
  if (type == GlassShardsType::None) return;
  // None has been turned away above, so Easy becomes index 0; the kinds must follow the order of
  // the clips below.
  const int size = int(type) - int(GlassShardsType::Easy);
  if (Time::RealNow() - shatteredAt_[size] < kShardsInterval) return;
  shatteredAt_[size] = Time::RealNow();
  const SharedSound* clips[] = {&EasyShardsClip, &MediumShardsClip, &HardShardsClip};
  Audio::PlayAt(*clips[size], position);
}

}  // namespace Qz
