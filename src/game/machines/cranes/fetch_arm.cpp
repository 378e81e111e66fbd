/*
 * Sends a winch arm out to a load and brings it back. A load entering the trigger starts the
 * phases that OnFrame steps through: turning, reaching, lowering. When the load touches
 * Tr_VinchTrigger, LoadAttach ends the phases and starts a chain of tweens, each beginning the
 * next, until fetched is raised.
 */
#include "game/machines/cranes/fetch_arm.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "game/foundation/object_helpers.h"
#include "game/machines/motion.h"
#include "game/machines/tags.h"
#include "game/vehicles/effects/vhx/package_car.h"

using namespace engine;

namespace {

constexpr float kMoveSeconds = 1.f;

}  // namespace

void KOV_TrailerVinch::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kLoad)) return;
  // Switched off at the first load, so that later ones do not start another fetch.
  Owner().Get<Collider>()->SetEnabled(false);
  if (VHX_CarControllerV3* car = VHX_SceneManager::PlayerVehicle()) car->KillEngine();
  OtherExtentions::SetActive(Owner().FindChild("VinchProjector"), false);
  if (load_) return;
  load_ = other.Owner();
  phase_ = Phase::kTurning;
}

void KOV_TrailerVinch::OnFrame() {
  // Drawn before the check for a load, so the rope also follows the hook when nothing is being
  // fetched.
  rope->points = {armOne->Position(), hook->Position()};
  if (!load_) return;
  // Each frame's tween aims at where the load is now.
  if (phase_ == Phase::kTurning && TurnToLoad()) phase_ = Phase::kReaching;
  // These are separate checks, so a phase that ends can hand over to the next within the same
  // frame.
  if (phase_ == Phase::kReaching) Reach();
  if (phase_ == Phase::kLowering) Lower();
}

bool KOV_TrailerVinch::TurnToLoad() {
  constexpr float kFacingCosine = 0.95f;
  const Vec3 direction = Normalized(Flattened(load_->Position() - Owner().Position()));
  TweenRotation(Owner(), LookRotation(direction), kMoveSeconds);
  // A cosine of 0.95 accepts about 18 degrees to either side.
  return glm::dot(Owner().Forward(), direction) >= kFacingCosine;
}

void KOV_TrailerVinch::Reach() {
  constexpr float kOverTheLoad = 0.1f;
  const Vec3 way = Flattened(load_->Position() - armOne->Position());
  if (glm::length(way) <= kOverTheLoad) {
    // The arm moves out only while it faces the load; otherwise this call just keeps turning it.
    phase_ = Phase::kLowering;
  } else if (TurnToLoad()) {
    TweenPosition(*armOne, armOne->Position() + way, kMoveSeconds);
  }
}

void KOV_TrailerVinch::Lower() {
  constexpr float kAtTheLoad = 0.2f;
  TweenPosition(*hook, load_->Position(), kMoveSeconds);
  // Only the height is compared, not the distance sideways.
  if (std::abs(hook->Position().y - load_->Position().y) <= kAtTheLoad) phase_ = Phase::kIdle;
}

void KOV_TrailerVinch::TouchLog() {
  if (phase_ == Phase::kReaching) phase_ = Phase::kIdle;
}

void KOV_TrailerVinch::LoadAttach() {
  if (!load_) return;
  phase_ = Phase::kIdle;
  // Lower's last tween may still be pulling the hook toward the load and would work against the
  // new one.
  StopTweens(*hook);
  hook->SetLocalPosition({0.f, hook->LocalPosition().y, 0.f});
  TweenLocalPositionAxis(*hook, machine::kY, -1.f, kMoveSeconds).Then(this, &KOV_TrailerVinch::Retract);
}

void KOV_TrailerVinch::Retract() {
  TweenLocalPositionAxis(*armOne, machine::kZ, 10.f, 1.5f).Then(this, &KOV_TrailerVinch::SwingBack);
}

void KOV_TrailerVinch::SwingBack() {
  TweenLocalRotation(Owner(), Euler(0, 180, 0), kMoveSeconds).Then(this, [this] {
    ChechEndMission();
    fetched.Raise();
  });
}

void Tr_VinchTrigger::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kLoad)) return;
  Owner().GetAbove<KOV_TrailerVinch>()->LoadAttach();
  // Comes after LoadAttach, and hides the load even if the winch had none stored.
  other.Owner().SetActive(false);
}
