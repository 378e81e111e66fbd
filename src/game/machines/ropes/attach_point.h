#pragma once

#include "engine/scene/component.h"

/// A place on a load that a carry rope can hook: a direct child of the load's body, with a trigger, tagged as a free
/// point. Its object is hidden while it is hooked.
class AttachPoint : public engine::Component {
 public:
  bool _isAttached = false;  ///< This is the point that is hooked.

  /// Hooks it, or lets it go.
  void AttachButtonPress();
  /// Shows it again, unless it is hooked; a full reset also forgets that it is.
  void ResetPoint(bool fullReset);
};

/// Reports the attach points near its car while the player searches. Its object has a kinematic body of its own; its
/// child 0 is the search marker and carries the trigger, so that it finds nothing while hidden.
class AttachPointDetector : public engine::Component {
 public:
  void Active(bool on);
  /// The marker hides while a point is hooked.
  void AttachToObject(engine::Object* point);
  bool isActive() const { return searching_; }

 private:
  void OnCreate() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;

  bool searching_ = false;
};
