#include "game/machines/ropes/stuck_car.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rope.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kTapRange = 20.f;

}  // namespace

void StuckedClick::OnEnabled() {
  Common::OnArabaEnterExit.Bind(this, &StuckedClick::ArabaEnterExit);
  // The event tells only of changes, so a car that is already being driven is picked up here.
  ArabaEnterExit(machine::DrivenCar());
}

void StuckedClick::OnDisabled() { Common::OnArabaEnterExit.Unbind(this, &StuckedClick::ArabaEnterExit); }

void StuckedClick::OnFrame() {
  if (Time::Frame() % 5 != 0 || !Owner().Child(0).IsActive()) return;
  if (!target && Camera::Main()) target = Camera::Main()->Owner();
  if (target) Owner().SetRotation(LookRotation(-target->Forward()));
}

void StuckedClick::ArabaEnterExit(Qz::CarController* car) {
  winch_ = car ? car->Owner().GetBelow<IVinchAttachToPoint>() : Ref<IVinchAttachToPoint>{};
  Owner().Child(0).SetActive(car && !attached_);
}

void StuckedClick::OnPointerClick(const PointerEvent&) {
  const Qz::CarController* car = machine::DrivenCar();
  // The tap is refused at 20 m or more, on foot, in a car without a winch, or when already tied.
  if (attached_ || !winch_ || !car || distance(car->Owner().Position(), Owner().Position()) >= kTapRange) return;
  attached_ = true;
  Owner().Child(0).SetActive(false);
  isOtherRigid ? winch_->AttachVinchToPoint(rigidParams, transformParams) : winch_->AttachVinchToPoint(attachPoint);
  CustomClickEvents.Raise();
}

void StuckedClick::DetachRope() {
  // The flag is cleared first, because ArabaEnterExit reads it to decide whether the picture
  // shows.
  attached_ = false;
  ArabaEnterExit(machine::DrivenCar());
}

void KOV_StuckCarController::OnEnabled() { Owner().Get<Qz::CarController>()->ExternalControl = true; }

void KOV_StuckCarController::OnStart() {
  const Ref<Qz::CarController> car = Owner().Get<Qz::CarController>();
  // The car now reads its input from this component, which answers no brake and no handbrake.
  car->CarControl = this;
  car->BlockControl = false;
  car->StartEngine();
}

void StuckCarDropOff::OnTriggerBegin(Collider& other) {
  const Body* body = other.AttachedBody();
  KOV_StuckCarController* stuck = body ? body->Owner().Get<KOV_StuckCarController>().Get() : nullptr;
  if (!stuck || !stuck->stuckedClick->attached()) return;
  for (KOV_CarVinch* winch : FindAll<KOV_CarVinch>()) {
    // End 1 is the far end. Its anchor may be any child of the stuck car, hence the test for being
    // within it.
    const Object* tied = winch->TowedCarRope->ends[1].anchor;
    if (tied && tied->IsWithin(stuck->Owner())) winch->AttachVinchToPoint(nullptr);
  }
  stuck->DetachRope();
}
