/*
 * Watches colliders for others that carry certain tags. Code sets up a watcher with a callback,
 * while a scene lists its triggers with events. Either way the watcher ends in Detect, which
 * filters by tag before it reports.
 */
#include "game/foundation/relays/trigger_detection.h"

#include "engine/physics/collider.h"
#include "game/foundation/relays/tag_relays.h"

using namespace engine;

namespace KOV_TriggerDetection {

void TriggerDetectionBase::AddDynamic(Tags tags, Callback callback) {
  _tags = std::move(tags);
  TriggerAction = std::move(callback);
}

void TriggerDetectionBase::AddDynamic(Tags tags, const ColliderEvent& event) {
  _tags = std::move(tags);
  TriggerEvent = event;
}

void TriggerDetectionBase::Detect(Collider& other) const {
  if (!HasAnyTag(other, _tags)) return;
  // Calling an empty std::function throws, and a watcher set up with an event alone has no
  // callback.
  if (TriggerAction) TriggerAction(other);
  TriggerEvent.Raise(other);
}

void TriggerDetection::AddDynamicTriggerEnter(Collider& collider, Tags tags, Callback callback) {
  collider.Owner().Add<TriggerEnter>().AddDynamic(std::move(tags), std::move(callback));
}

void TriggerDetection::AddDynamicTriggerExit(Collider& collider, Tags tags, Callback callback) {
  collider.Owner().Add<TriggerExit>().AddDynamic(std::move(tags), std::move(callback));
}

void TriggerDetection::OnCreate() {
  for (const TriggerConfigure& trigger : _triggers) {
    // An entry without a collider is skipped, and the rest of the list is still set up.
    if (!trigger._collider) continue;
    Object& watched = trigger._collider->Owner();
    if (trigger._triggerType == TriggerType::TriggerEnter) {
      watched.Add<TriggerEnter>().AddDynamic(trigger._tags, trigger.TriggerAction);
    } else {
      watched.Add<TriggerExit>().AddDynamic(trigger._tags, trigger.TriggerAction);
    }
  }
  Destroy();
}

}  // namespace KOV_TriggerDetection
