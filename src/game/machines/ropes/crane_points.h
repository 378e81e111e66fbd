// The crane truck's own way to offer attach points: each makes its button when the hook comes near.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Button;
}
class AttachRBToCraneHook;

/// An attach point with a button of its own. Its tag says whether it is free, busy (offered or hooked) or delivered.
class AttachPointTargetIndicator : public engine::Component {
 public:
  engine::Template SpawnObject;   ///< The button that hooks; a Button on its root.
  engine::Template DetachObject;  ///< The one that lets go.
  engine::Event<> AttachButtonPressedEvent;

  void SetActiveButton(bool on);
  void ButtonClicked();
  void DetachButtonClicked();
  /// The load is delivered, and never offered again.
  void AbsoluteDetach() { RemoveButton(engine::kUntagged); }
  void UnbindDetachEvent();
  engine::Ref<engine::Button> AttachButton() const { return button_; }

 private:
  void OnDestroyed() override { AbsoluteDetach(); }
  void MakeButton(const engine::Template& look, void (AttachPointTargetIndicator::*onClick)());
  void RemoveButton(std::string_view newTag);
  engine::Routine FollowWithButton();

  engine::Ref<engine::Button> button_;
  engine::RoutineHandle following_;
};

/// The trigger on the crane truck's hook that has the points inside it show their buttons.
class OverlapSphereForCraneAttach : public engine::Component {
 public:
  engine::Ref<AttachRBToCraneHook> ropeConnector;
  engine::Ref<engine::Object> projector;  ///< Shown while it offers points.

  /// Off also drops the offers, all but that of the load on the hook, whose button lets it go.
  void SetActiveOverlapEvents(bool on);
  void Attach(engine::Object* point);

 private:
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  void OnDisabled() override { DropOffers(); }
  void DropOffers();

  std::vector<engine::Ref<AttachPointTargetIndicator>> overlappedPoints_;
};
