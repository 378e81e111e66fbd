/*
 * Leads the player along a chain with one shared checkpoint. Switching a setter on installs its
 * Advance as the trigger's callback and places the first point; each time the trigger is reached,
 * the callback moves the checkpoint on, until the finished event is raised. Switching the setter
 * off resets the index and parks the checkpoint.
 */
#include "game/missions/modes/track_points.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/search.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/world/world_tags.h"

using namespace engine;

namespace {

void AimArrow(Object* goal) {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(goal);
}

}  // namespace

void TrackPointSetter::OnCreate() { FindCheckpoint(); }

void TrackPointSetter::FindCheckpoint() {
  // A chain that finished before hides the checkpoint, which must still be found.
  if (!TrackPoint) TrackPoint = FindTagged(kCheckpointTag, Include::kInactiveToo);
}

void TrackPointSetter::OnEnabled() {
  if (!TrackPoint) {
    FindCheckpoint();
    return;
  }
  Ref<TrackPointTrigger> trigger = TrackPoint->GetBelow<TrackPointTrigger>(Include::kInactiveToo);
  if (trigger) trigger->OnTrackPointTriggered = [this] { Advance(); };
  Advance();
}

// This clears the shared trigger's callback whichever chain set it, so the old chain must be
// switched off before the next is switched on.
void TrackPointSetter::OnDisabled() {
  // One before the first point, as Advance counts up before it places the checkpoint.
  CurrentPointIndex = -1;
  if (!TrackPoint) return;
  if (Ref<TrackPointTrigger> trigger = TrackPoint->GetBelow<TrackPointTrigger>(Include::kInactiveToo))
    trigger->OnTrackPointTriggered = nullptr;
  TrackPoint->SetPose(kParked, Quat{1, 0, 0, 0});
}

void TrackPointSetter::Advance() {
  TrackPoint->SetActive(false);
  ++CurrentPointIndex;
  // ArrayLength is an index, not a count: with 2, points 0, 1 and 2 are placed, and the fourth
  // call raises the event with the checkpoint left hidden.
  if (CurrentPointIndex > ArrayLength) {
    AfterTargetPointsFinishedEvent.Raise();
    return;
  }
  TrackPoint->SetPose(Locations.at(size_t(CurrentPointIndex)), Euler(Rotations.at(size_t(CurrentPointIndex))));
  TrackPoint->SetActive(true);
  AimArrow(TrackPoint.Get());
}

void TrackPointTrigger::OnTriggerBegin(Collider& other) {
  if (manualTrigger || !other.Owner().HasTag(world_tag::kPlayer)) return;
  SetTrigger();
}

void TrackPointTrigger::SetTrigger() {
  if (Ref<Collider> collider = Owner().Get<Collider>()) {
    collider->SetEnabled(false);
    CallAfter("SetColliderEnabled", kRearm, [collider] {
      if (collider) collider->SetEnabled(true);
    });
  }
  if (m_Source) m_Source->Play();
  // The callback may move on to a chain that replaces it, so it runs from a copy.
  if (const std::function<void()> reached = OnTrackPointTriggered) reached();
}
