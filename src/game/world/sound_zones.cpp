/*
 * Turns trigger contacts into calls on sound sources, once IsPlayer has turned down colliders that
 * are not the player. A zone's first contact claims OtherActor, ends any fade or late exit that
 * another zone left behind, and then starts its track. Leaving only schedules ExitHanling, which a
 * return within the delay cancels; when it runs, it starts the fade and frees OtherActor for the
 * next visit. The zones share one source through AS_instance, so ZoneEntered has to come before
 * PlayMusic. Radio zones do without all this and start and stop their source directly.
 */
#include "game/world/sound_zones.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

bool KOV_TriggersBase::IsPlayer(const Collider& collider) {
  if (collider.HasTag(kCharacterTag)) return true;
  if (!collider.HasTag(kCarBodyTag)) return false;
  // With no rig, or a rig without a car, no hull passes, whatever car it belongs to.
  const Ref<Qz::PlayerController> rig = Qz::PlayerController::Instance;
  return rig && rig->Car() && collider.Owner().GetAbove<Qz::CarController>() == rig->Car();
}

namespace {

/// A zone's own box, or a new unit box, switched to a trigger.
void MakeTriggerBox(Object& zone) {
  Collider* box = zone.Get<BoxCollider>();
  if (!box) box = &zone.Add<BoxCollider>();
  box->SetTrigger(true);
}

}  // namespace

// The zones ---------------------------------------------------------------------------------------------------------

void AmbientSound_mini::AmbientTriggers::OnTriggerBegin(Collider& other) {
  if (!IsPlayer(other)) return;
  if (IsExitPending()) {
    // Back within the second: the visit goes on and the music never stopped.
    CancelCalls(kExitCall);
    if (AS_instance) AS_instance->ZoneEntered(*this);
    return;
  }
  // A visit is already under way: another collider of the player must not start the track from its
  // beginning again.
  if (OtherActor) return;
  OtherActor = other.Owner();
  if (!AS_instance) return;
  AS_instance->ZoneEntered(*this);
  AS_instance->PlayMusic(soundIndex);
}

void AmbientSound_mini::AmbientTriggers::OnTriggerEnd(Collider& other) {
  if (!IsPlayer(other)) return;
  // At most one exit is pending: leaving at 0 s and again at 0.4 s ends the visit at 1.4 s, not at
  // 1 s.
  CancelCalls(kExitCall);
  CallAfter(kExitCall, kExitDelay, &AmbientTriggers::ExitHanling);
}

void AmbientSound_mini::AmbientTriggers::ExitHanling() {
  if (AS_instance) AS_instance->FadeOut();
  OtherActor = nullptr;
}

void AmbientSound_mini::AmbientTriggers::DropPendingExit() {
  if (!IsExitPending()) return;
  CancelCalls(kExitCall);
  // Left set, it would make OnTriggerBegin return early and keep the zone silent on the next
  // visit.
  OtherActor = nullptr;
}

// The player -------------------------------------------------------------------------------------------------------

void AmbientSound_mini::OnCreate() {
  AS_instance = this;
  for (std::size_t i = 0; i < TriggirObjects.size(); ++i) {
    Object& zone = *TriggirObjects[i];
    if (i < TriggirSounds.size()) {
      AmbientTriggers& trigger = zone.Add<AmbientTriggers>();
      trigger.SetSound(int(i));
      ATriggers.emplace_back(trigger);
    } else {
      // With five zones and three sounds, zones 3 and 4 come here: they still get a box below, but
      // no trigger, so they start nothing.
      LogWarning("Trigger sayısı ses sayısından fazla!");
    }
    MakeTriggerBox(zone);
  }
}

void AmbientSound_mini::OnStart() {
  audioSource2D = Owner().Get<SoundSource>();
  OnplayMusic.Bind(this, &AmbientSound_mini::EventPlayMusic);
  OnstopMusic.Bind(this, &AmbientSound_mini::EventEndMusic);
}

void AmbientSound_mini::PlayMusic(int soundIndex) {
  if (soundIndex < 0 || soundIndex >= int(TriggirSounds.size())) return LogError("Sound index is out of range!");
  audioSource2D->clip = TriggirSounds[soundIndex];
  audioSource2D->volume = 1.f;
  audioSource2D->Play();
}

void AmbientSound_mini::StopMusic() {
  if (audioSource2D->IsPlaying()) audioSource2D->Stop();
}

void AmbientSound_mini::FadeOut() {
  // A second routine would jump back to full volume and write to the same source as the first.
  if (FadeOutRoutine.IsRunning()) return;
  FadeOutRoutine = StartRoutine(FadeOutMusic());
}

void AmbientSound_mini::EventPlayMusic(int index) {
  if (index < 0 || index >= int(missionsSounds.size())) return LogError("Sound index is out of range!");
  // A zone's fade would stop the mission's music, or leave it silent.
  EndFade();
  audioSource2D->clip = missionsSounds[index];
  audioSource2D->volume = 1.f;
  audioSource2D->Play();
}

void AmbientSound_mini::EventEndMusic() { StopMusic(); }

void AmbientSound_mini::ZoneEntered(const AmbientTriggers& zone) {
  EndFade();
  for (const Ref<AmbientTriggers>& other : ATriggers) {
    if (other && other.Get() != &zone) other->DropPendingExit();
  }
}

void AmbientSound_mini::EndFade() {
  FadeOutRoutine.Stop();
  FadeOutRoutine = {};
}

Routine AmbientSound_mini::FadeOutMusic() {
  float volume = 1.f;
  while (volume > 0.f) {
    volume -= Time::Delta();
    // Frames of 0.3 s give 0.7, 0.4, 0.1 and then 0, where the clamp catches -0.2.
    audioSource2D->volume = std::max(volume, 0.f);
    co_await NextFrame();
  }
  audioSource2D->Stop();
}

// The radio --------------------------------------------------------------------------------------------------------

void KOV_RadioSounds::OnCreate() { RadioInstance = this; }

void KOV_RadioSounds::OnStart() { audioSource = soundMeshObject->Get<SoundSource>(); }

void KOV_RadioSounds::PlayNextMusic() {
  // This also keeps the modulo below from dividing by zero.
  if (musicClips.empty()) return;
  audioSource->clip = musicClips[currentMusicIndex];
  audioSource->Play();
  currentMusicIndex = (currentMusicIndex + 1) % int(musicClips.size());
}

void KOV_RadioSounds::OnTriggerBegin(Collider& other) {
  if (IsPlayer(other)) PlayNextMusic();
}

void KOV_RadioSounds::OnTriggerEnd(Collider& other) {
  if (IsPlayer(other)) audioSource->Stop();
}
