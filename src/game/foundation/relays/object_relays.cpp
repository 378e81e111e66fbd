/*
 * Passes things that happen to an object on to events that content binds. Some relays prepare or
 * bind to a component of their own object in OnCreate; the clip relays are called with a cue and
 * pick or fill their events from its values.
 */
#include "game/foundation/relays/object_relays.h"

#include "engine/animation/animation_clip.h"
#include "engine/net/net_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/foundation/printer.h"

using namespace engine;

void OnMouseUpObject::OnCreate() {
  // Kinematic and without gravity, the body stays where it is put, and as a trigger the box blocks
  // nothing.
  Owner().GetOrAdd<Body>().SetKinematic(true).SetUsesGravity(false);
  Owner().GetOrAdd<BoxCollider>().SetTrigger(true);
}

void OnEnableTrigger::OnEnabled() {
  if (delayTime == 0.f) return OnEnableEvent.Raise();
  CallAfter("Enable", delayTime, [this] { OnEnableEvent.Raise(); });
}

void NetworkOwnerDetection::Detect() {
  if (view) (view->IsMine() ? isMineEvent : isNotMineEvent).Raise();
}

void ParticleCollisionTrigger::OnCreate() {
  Owner().Get<ParticleSystem>()->struck.Bind(this, [this](Object& other) {
    // In debug mode this logs the name of whatever is struck, before the tag is checked.
    Printer::PrintWithDebugMode(other.Name());
    if (other.HasTag(Tag)) OnParticleEvent.Raise();
  });
}

void AnimEventHandler::OnAnimEvent(const ClipEvent& animationEvent) {
  // When the shares of a blend add up to 1, two clips cannot both exceed 0.5. At exactly 0.5 each,
  // neither is heard.
  if (animationEvent.weight > weightDuration) OnAnimEventOneSource(animationEvent);
}

void AnimEventHandler::OnAnimEventOneSource(const ClipEvent& animationEvent) {
  const int index = animationEvent.intValue;
  // A cue whose int has no event is ignored: with three events, 0 to 2 are taken.
  if (index >= 0 && index < std::ssize(AnimEventReceivedEvents)) AnimEventReceivedEvents[index].Raise();
}

void AnimEventTrigger::OnAnimEvent(const ClipEvent& animationEvent) {
  _animationEvent.Raise();
  _animationFloatEvent.Raise(animationEvent.floatValue);
  _animationIntEvent.Raise(animationEvent.intValue);
}
