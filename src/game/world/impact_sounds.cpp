/*
 * Plays impact sounds by moving a pooled source to the blow and starting it there. The fence
 * triggers find the pool through the static Instance and stay silent while there is none. Each
 * index is one shared source, so two blows that use it do not sound in two places at once.
 */
#include "game/world/impact_sounds.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/world/world_tags.h"

using namespace engine;

void ZarnSounds::PlayAt(SoundSource& source, Vec3 position) {
  source.Owner().SetPosition(position);
  source.pitch = Dice().Range(kLowestPitch, kHighestPitch);
  source.Play();
}

void ZarnSounds::PlayRandomFenceSound(Vec3 position) {
  const int count = int(fenceSounds.size());
  if (count == 0) return;
  int chosen = Dice().Range(0, count);
  // A single redraw makes a repeat rare but not impossible: with 4 sources the chance falls from 1
  // in 4 to 1 in 16. With one source it is the same each time.
  if (chosen == lastfenceSound) chosen = Dice().Range(0, count);
  PlayAt(*fenceSounds[chosen], position);
  lastfenceSound = chosen;
}

void ZarnSounds::PlayIronFenceSound(int index, Vec3 position, bool isPlayingControl) {
  if (index < 0 || index >= int(ironFenceSounds.size())) return LogError("iron fence indexi mevcut degil");
  SoundSource& source = *ironFenceSounds[index];
  if (isPlayingControl && source.IsPlaying()) return;
  PlayAt(source, position);
}

void ZarnSounds::PlayPickupSound(int index, Vec3 position) {
  if (index < 0 || index >= int(pickupSounds.size())) return LogError("pickup sound {} is missing", index);
  PlayAt(*pickupSounds[index], position);
}

void Sound_Trigger::OnCreate() { _rb = Owner().Get<Body>(); }

void Sound_Trigger::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(world_tag::kPlayer) || !ZarnSounds::Instance) return;
  // The body must sit on this same object. At the default threshold of 0 even a resting body
  // passes, as 0 < 0 is false.
  if (_rb->Speed() < velocityThreesold) return;
  const Vec3 at = isTransformChange ? other.Owner().Position() : Owner().Position();
  ZarnSounds::Instance->PlayIronFenceSound(soundIndex, at, isPlayingControl);
}

void WireFenceDamer::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(world_tag::kCar) || !ZarnSounds::Instance) return;
  ZarnSounds::Instance->PlayIronFenceSound(0, Owner().Position(), false);
}
