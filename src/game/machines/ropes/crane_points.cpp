/*
 * Puts a button over an attach point that the trigger sphere touches, and swaps it as the player
 * hooks or lets go. The point's tag carries the state between the two classes: the sphere offers
 * points tagged free, and making a button tags them busy, so a point is not offered anew at each
 * physics step. Clicks go out through RigidAttachManager's static event, while the sphere lists
 * what it has offered.
 */
#include "game/machines/ropes/crane_points.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/machines/ropes/carry_rope.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/tags.h"

using namespace engine;

void AttachPointTargetIndicator::SetActiveButton(bool on) {
  if (on) return MakeButton(SpawnObject, &AttachPointTargetIndicator::ButtonClicked);
  // Without a button the tag is left alone, so a delivered point does not become free again.
  if (button_) RemoveButton(tag::kFreePoint);
}

void AttachPointTargetIndicator::ButtonClicked() {
  // The button for letting go is in place before any listener hears of the choice.
  if (button_) MakeButton(DetachObject, &AttachPointTargetIndicator::DetachButtonClicked);
  RigidAttachManager::OnAttachToPoint.Raise(&Owner());
  AttachButtonPressedEvent.Raise();
}

void AttachPointTargetIndicator::DetachButtonClicked() {
  RemoveButton(tag::kFreePoint);
  RigidAttachManager::OnAttachToPoint.Raise(nullptr);
}

void AttachPointTargetIndicator::UnbindDetachEvent() {
  if (button_) button_->clicked.Clear();
}

void AttachPointTargetIndicator::MakeButton(const Template& look, void (AttachPointTargetIndicator::*onClick)()) {
  // The old button and its routine go first, so a point has at most one of each.
  RemoveButton(tag::kBusyPoint);
  button_ = Instantiate(look, RigidAttachManager::instance->SpawnParent).Get<Button>();
  button_->clicked.Bind(this, onClick);
  following_ = StartRoutine(FollowWithButton());
}

void AttachPointTargetIndicator::RemoveButton(std::string_view newTag) {
  Owner().SetTag(newTag);
  following_.Stop();
  if (const Button* button = std::exchange(button_, nullptr)) button->Owner().Destroy();
}

Routine AttachPointTargetIndicator::FollowWithButton() {
  constexpr float kInterval = 0.04f;
  while (button_) {
    const Camera* camera = KOV_SceneManager::SceneCam;
    const Vec3 onScreen = camera ? camera->WorldToScreen(Owner().Position()) : Vec3{};
    // A point behind the camera has no usable place on the screen, so its button hides. With no
    // camera z is 0, which hides it too.
    button_->Owner().SetActive(onScreen.z > 0.f);
    if (onScreen.z > 0.f) button_->Owner().SetPosition({onScreen.x, onScreen.y, 0.f});
    co_await Seconds(kInterval);
  }
}

void OverlapSphereForCraneAttach::SetActiveOverlapEvents(bool on) {
  if (!on) DropOffers();
  OtherExtentions::SetActive(projector, on);
}

void OverlapSphereForCraneAttach::Attach(Object* point) { ropeConnector->AttachToPoint(point); }

void OverlapSphereForCraneAttach::OnTriggerStay(Collider& other) {
  if (!other.HasTag(tag::kFreePoint)) return;
  AttachPointTargetIndicator* point = other.Owner().Get<AttachPointTargetIndicator>();
  if (!point) return;
  point->SetActiveButton(true);
  std::erase(overlappedPoints_, point);
  overlappedPoints_.emplace_back(point);
}

void OverlapSphereForCraneAttach::OnTriggerEnd(Collider& other) {
  if (!other.HasTag(tag::kBusyPoint)) return;
  AttachPointTargetIndicator* point = other.Owner().Get<AttachPointTargetIndicator>();
  // A point that this sphere did not offer is not in the list, and keeps its button.
  if (point && std::erase(overlappedPoints_, point)) point->SetActiveButton(false);
}

void OverlapSphereForCraneAttach::DropOffers() {
  const Object* held = ropeConnector ? ropeConnector->HookedPoint() : nullptr;
  // The list is emptied before the loop, so that the held point can go back into it while the
  // others are dropped.
  for (AttachPointTargetIndicator* point : std::exchange(overlappedPoints_, {})) {
    if (!point) continue;
    if (&point->Owner() == held) {
      overlappedPoints_.emplace_back(point);
    } else {
      point->SetActiveButton(false);
    }
  }
}
