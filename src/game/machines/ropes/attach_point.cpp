/*
 * Hooks and frees attach points and reports those near a searching car. A press raises one shared
 * event with the point, or null on release, and the detectors hide or show their markers by it.
 */
#include "game/machines/ropes/attach_point.h"

#include "engine/physics/collider.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/tags.h"

using namespace engine;

void AttachPoint::AttachButtonPress() {
  _isAttached = !_isAttached;
  // Copied before the event, since a listener that calls `ResetPoint(true)` would change the
  // field.
  const bool hooks = _isAttached;
  RigidAttachManager::OnAttachToPoint.Raise(hooks ? &Owner() : nullptr);
  if (!hooks) Owner().SetActive(true);
}

void AttachPoint::ResetPoint(bool fullReset) {
  if (fullReset) _isAttached = false;
  if (!_isAttached) Owner().SetActive(true);
}

void AttachPointDetector::OnCreate() {
  RigidAttachManager::OnAttachToPoint.Bind(this, &AttachPointDetector::AttachToObject);
}

void AttachPointDetector::Active(bool on) {
  searching_ = on;
  Owner().Child(0).SetActive(on);
}

// A release brings the marker back only if the search is still on.
void AttachPointDetector::AttachToObject(Object* point) { Owner().Child(0).SetActive(searching_ && !point); }

void AttachPointDetector::OnTriggerBegin(Collider& other) {
  RigidAttachManager* manager = RigidAttachManager::instance;
  if (manager && other.HasTag(tag::kFreePoint)) manager->AddAttachPoint(other.Owner());
}

void AttachPointDetector::OnTriggerEnd(Collider& other) {
  RigidAttachManager* manager = RigidAttachManager::instance;
  if (manager && other.HasTag(tag::kFreePoint)) manager->RemoveAttachPoint(other.Owner());
}
