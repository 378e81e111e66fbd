/*
 * Keeps a list of offered attach points, matches it by index to a fixed row of screen buttons, and
 * turns a press into a hook or a release. A press goes to the point's own marker, and the choice
 * comes back through OnAttachToPoint to AttachToObject, which tells the driven car's rope and
 * redraws the buttons. While a point is hooked, its button is the one shown. Crane-truck points
 * bring their own buttons and can go through AttachToPoint, which leaves the list and the hooked
 * point alone.
 */
#include "game/machines/ropes/rigid_attach_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/ui/button.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/machines/motion.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/ropes/crane_points.h"
#include "game/machines/tags.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kOfferRange = 8.f;

// Null on foot, and also in a car without a KOV_CarController, so callers test the result.
Ref<Qz::KOV_CarController> DrivenFacade() {
  const Qz::CarController* car = machine::DrivenCar();
  return car ? car->Owner().Get<Qz::KOV_CarController>() : Ref<Qz::KOV_CarController>{};
}

void ResetPoint(Object* point, bool fullReset) {
  if (AttachPoint* marker = point ? point->Get<AttachPoint>().Get() : nullptr) marker->ResetPoint(fullReset);
}

}  // namespace

void RigidAttachManager::OnCreate() {
  instance = this;
  Common::OnArabaEnterExit.Bind(this, &RigidAttachManager::ArabaEnterExit);
  // ActiveSearch is overloaded; the lambda picks the version that takes a bool.
  OnActiveSearch.Assign(this, [this](bool on) { ActiveSearch(on); });
  OnAttachToPoint.Bind(this, &RigidAttachManager::AttachToObject);
  for (size_t i = 0; i < _points.size(); ++i) _points[i]->clicked.Bind(this, &RigidAttachManager::Press, i);
  ShowButtons();
}

// The event is static and outlives this component, so the ropes bound to it are cleared here.
void RigidAttachManager::OnDestroyed() { onDetachRope.Clear(); }

void RigidAttachManager::ArabaEnterExit(Qz::CarController* car) {
  searching_ = false;
  if (AttacherSphere) {
    // On foot the sphere comes home to this object. In a car without the named child it rides on
    // the car itself.
    Object* mount = car ? car->Owner().FindChild("AttacherSphereParent").Get() : &Owner();
    if (!car) AttacherSphere->SetActive(false);
    AttacherSphere->SetParent(mount ? mount : &car->Owner());
    AttacherSphere->SetLocalPose({}, {});
  }
  if (car) {
    detector_ = car->Owner().GetBelow<AttachPointDetector>();
    return;
  }
  if (hooked_) AttachToObject(nullptr);
  RemoveAllAttachPoints(true);
}

void RigidAttachManager::ActiveSearch(bool on) {
  searching_ = on;
  if (detector_) {
    detector_->Active(on);
    detector_->AttachToObject(hooked_);
  }
  if (on) return;
  // All offers go, and the hooked point is then added again, so that its button for letting go
  // survives the end of the search.
  RemoveAllAttachPoints(false);
  if (hooked_) AddAttachPoint(*hooked_);
}

void RigidAttachManager::ActiveSearch() {
  searching_ = !searching_;
  OtherExtentions::SetActive(AttacherSphere, searching_);
  if (!searching_) AttachToPoint(nullptr);
}

void RigidAttachManager::AttachToObject(Object* point) {
  // The old point is reset while hooked_ still names it. Choosing the same point again resets
  // nothing.
  if (hooked_ != point) ResetPoint(hooked_, true);
  if (!machine::DrivenCar()) {
    onDetachRope.Raise();
    hooked_ = nullptr;
    return RemoveAllAttachPoints(true);
  }
  // This has to run before hooked_ changes, since it recognises the released point by that field.
  if (!point) DropReleasedAndFarPoints();
  if (Qz::KOV_CarController* car = DrivenFacade()) {
    hooked_ = point;
    // A crane-truck point has to stay, since its own routine keeps its button in place.
    if (point && point->Get<AttachPoint>()) point->SetActive(false);
    car->CarryRopeAttachToPoint(point);
  }
  ShowButtons();
}

// With the detector 5 m from one offer and 9 m from another, the first stays and the second goes.
// The released point goes however near it is, and without a detector every offer goes.
void RigidAttachManager::DropReleasedAndFarPoints() {
  std::erase_if(offered_, [&](const Object* point) {
    return !point || point == hooked_ || !detector_ ||
           distance(point->Position(), detector_->Owner().Position()) > kOfferRange;
  });
}

void RigidAttachManager::AttachToPoint(Object* point) {
  OtherExtentions::SetActive(AttacherSphere, !point && searching_);
  if (!machine::DrivenCar()) return onDetachRope.Raise();
  Qz::KOV_CarController* car = DrivenFacade();
  if (!car) return;
  // Buttons left over from the search are removed, which tags their points free again.
  for (AttachPointTargetIndicator* each : FindAll<AttachPointTargetIndicator>()) each->SetActiveButton(false);
  car->CarryRopeAttachToPoint(point);
}

void RigidAttachManager::DetachToRope(Ref<ObjectSender> sender) {
  if (const Object* met = sender->other) {
    // Delivery comes before the release: it takes the button and the free tag away, so the sphere
    // cannot offer the point again.
    if (AttachPointTargetIndicator* point = met->Get<AttachPointTargetIndicator>()) point->AbsoluteDetach();
  }
  if (DrivenFacade()) OnAttachToPoint.Raise(nullptr);
  OtherExtentions::SetActive(AttacherSphere, searching_);
}

void RigidAttachManager::AddAttachPoint(Object& point) {
  // The list never outgrows the buttons, which lets PlaceButtons use the same index for both. With
  // three buttons a fourth point is ignored, as is one already offered.
  if (offered_.size() >= _points.size() || std::ranges::count(offered_, &point, &Ref<Object>::Get)) return;
  offered_.emplace_back(point);
  ShowButtons();
}

void RigidAttachManager::RemoveAttachPoint(Object& point) {
  if (&point == hooked_) return;  // Its button is the only way to let go.
  std::erase(offered_, &point);
  ShowButtons();
}

void RigidAttachManager::RemoveAllAttachPoints(bool fullReset) {
  // The list is emptied before the resets, so code that a reset calls finds no offers.
  for (Object* point : std::exchange(offered_, {})) ResetPoint(point, fullReset);
  ShowButtons();
}

void RigidAttachManager::Press(size_t button) {
  // The index was bound at creation, so it is checked against the present list, and the point may
  // be gone.
  const Object* point = button < offered_.size() ? offered_[button].Get() : nullptr;
  if (AttachPoint* marker = point ? point->Get<AttachPoint>().Get() : nullptr) marker->AttachButtonPress();
}

void RigidAttachManager::ShowButtons() {
  for (size_t i = 0; i < _points.size(); ++i) {
    Object& button = _points[i]->Owner();
    // With A, B and C offered and B hooked, only button 1 stays, showing its child for letting go.
    button.SetActive(i < offered_.size() && (!hooked_ || offered_[i] == hooked_));
    button.Child(0).SetActive(!hooked_);
    button.Child(1).SetActive(hooked_);
  }
  PlaceButtons();
}

void RigidAttachManager::OnLateFrame() {
  if (offered_.empty() || Time::Frame() % 2 != 0) return;
  // Erasing a destroyed point moves later ones to lower buttons, so the whole row is redrawn;
  // otherwise moving the buttons is enough. Both wait for an even frame.
  std::erase(offered_, nullptr) ? ShowButtons() : PlaceButtons();
}

void RigidAttachManager::PlaceButtons() {
  const Camera* camera = _camera ? _camera : Camera::Main();
  for (size_t i = 0; camera && i < offered_.size(); ++i) {
    if (!offered_[i]) continue;
    const Vec3 point = offered_[i]->Position(), onScreen = camera->WorldToScreen(point);
    Object& button = _points[i]->Owner();
    // Size falls with distance: a delta of 10 at 20 m gives a scale of 0.5. Behind the camera a
    // scale of 0 hides the button and leaves its active state to ShowButtons.
    button.SetLocalScale(Vec3{onScreen.z > 0.f ? delta / distance(point, camera->Owner().Position()) : 0.f});
    if (onScreen.z > 0.f) button.SetPosition({onScreen.x, onScreen.y, 0.f});
  }
}
