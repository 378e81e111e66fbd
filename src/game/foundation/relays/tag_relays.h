// Triggers that turn the touch of a tagged collider into an event for content to bind.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Carries what a relay accepted last to the handlers that need to know.
class ObjectSender : public engine::Component {
 public:
  engine::Ref<engine::Object> other;
};

/// What the relays share. An empty Tag matches nothing.
class TagRelay : public engine::Component {
 public:
  std::string Tag;
  engine::Event<> OnTriggetEnterEvent;     ///< Also what the exit and stay relays raise.
  bool ChangeTag = false;                  ///< Untags what it accepts, so that nothing takes it twice.
  engine::Ref<ObjectSender> objectSender;  ///< Optional.

 protected:
  /// Untags the collider and tells the sender, as far as that is asked for.
  void Accept(engine::Collider& other) const;
  void Send(engine::Collider& other) const;
};

/// A relay for `Tag` and for any of `Tags`, which also hands the collider on.
class TagListRelay : public TagRelay {
 public:
  std::vector<std::string> Tags;
  engine::Event<engine::Collider&> OnTriggetEnterColliderEvent;

 protected:
  bool Matches(const engine::Collider& other) const;
  void RaiseEvents(engine::Collider& other) const;
};

class OnTriggerEnterWithTag : public TagListRelay {
 public:
  bool triggerOnce = false;  ///< Later colliders are still untagged and sent, but raise nothing.
  bool isTriggered = false;

  void TriggerOnceReset() { isTriggered = false; }

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

class OnTriggerExitWithTag : public TagListRelay {
 private:
  void OnTriggerEnd(engine::Collider& other) override;
};

/// Takes only what the local player's network view owns, and never untags.
class OnTriggerEnterWithTagWithMine : public TagListRelay {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Raises its event in every physics step.
class OnTriggerStayWithTag : public TagRelay {
 public:
  bool m_EnableCollide = true;
  bool m_DetectCharacter = false;  ///< Set, it refuses the character.

  void SetEnableCollide(bool enable) { m_EnableCollide = enable; }

 private:
  void OnTriggerStay(engine::Collider& other) override;
};

class OnTriggerEnterWithTagAndLayer : public TagRelay {
 public:
  engine::LayerMask layerMask = 0;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Takes `Tag` if there is one, else any of `Tags`, and with neither everything on its layers.
class OnTriggerEnterWithTagAndDestroy : public TagRelay {
 public:
  std::vector<std::string> Tags;
  engine::LayerMask layerMask = 0;
  std::string ChangedTag;  ///< What ChangeTag gives instead of "Untagged".
  bool isDestroy = false;
  bool selfDestroy = false;     ///< Destroys this object instead of the collider's.
  float DestroyDuration = 0.f;  ///< Seconds until then.

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Whether the collider has one of the tags.
bool HasAnyTag(const engine::Collider& collider, const std::vector<std::string>& tags);
