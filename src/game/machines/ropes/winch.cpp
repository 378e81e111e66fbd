/*
 * Throws a winch hook at a tapped spot, holds it there and shortens the rope while the player
 * accelerates. AttachTheVinch checks the spot and Throw starts two routines: one flies the hook
 * and then watches the accelerator, the other stiffens the rope slowly. ResetVinch ends both,
 * parks the hook and switches its rope off, ready for the next throw. The tow rope and the free
 * rope are tied and untied apart from this, through the AttachVinchToPoint overloads.
 */
#include "game/machines/ropes/winch.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/physics/rope.h"
#include "engine/render/camera.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kLongestMultiplier = 2.f;
constexpr float kWorkingStiffness = 0.5f;
constexpr std::string_view kHideRopeParent = "ResRopeParent";

/// With no stiffness the rope is off.
void Switch(Rope& rope, float stiffness) {
  const bool on = stiffness > 0.f;
  rope.Owner().SetActive(on);
  rope.simulated = on;
  rope.stiffness = stiffness;
  rope.lengthMultiplier = on ? 1.f : 0.f;
}

void Tie(Rope& rope, Object* point) {
  rope.ends[1].anchor = point;
  // The anchor is the exact place, while the body that takes the pull is looked up from the point
  // upwards.
  rope.ends[1].body = point ? point->GetAbove<Body>() : Ref<Body>{};
  Switch(rope, point ? kWorkingStiffness : 0.f);
}

/// Eases a body that is faster than a brisk walk, so that the tightening rope does not whip it. It may still fall.
void Calm(Body& body) {
  constexpr float kCalmSpeed = 2.f;
  // Each axis loses a share of what exceeds 2 m/s: with a step of 0.02 s, 10 becomes 10 + 0.02 *
  // (2 - 10) = 9.84. Slower axes stay as they are.
  const auto eased = [](Vec3 v) { return v + Time::PhysicsStep() * (glm::clamp(v, -kCalmSpeed, kCalmSpeed) - v); };
  const Vec3 velocity = body.Velocity(), calmer = eased(velocity);
  body.SetVelocity({calmer.x, velocity.y, calmer.z});
  body.SetAngularVelocity(eased(body.AngularVelocity()));
}

}  // namespace

void KOV_CarVinch::OnCreate() {
  vehicle_ = Owner().GetAbove<Qz::VehicleController>();
  for (Rope* each : {rope.Get(), TowedCarRope.Get(), OtherRigidRope.Get()}) {
    if (each) Switch(*each, 0.f);
  }
}

void KOV_CarVinch::OnStart() { StartRoutine(FindCamera()); }

// A thrown hook is no longer a part of the car.
void KOV_CarVinch::OnDestroyed() {
  if (target) target->Destroy();
}

Routine KOV_CarVinch::FindCamera() {
  while (!Camera::Main()) co_await NextFrame();
  const Object& main = Camera::Main()->Owner();
  if (main.ChildCount() >= 2) mainCam = main.Child(1).Get<Camera>();
}

void KOV_CarVinch::Initialize() { control_ = vehicle_.As<Qz::CarController>()->CarControl; }

void KOV_CarVinch::UnInitialize() {
  StopRoutines();
  ResetVinch();
}

void KOV_CarVinch::ToggleVinch(bool enable) { enable ? Owner().Child(0).SetActive(true) : ResetVinch(); }

bool KOV_CarVinch::AttachTheVinch() {
  const Camera* camera = mainCam ? mainCam : Camera::Main();
  if (!camera) return false;
  // The ray has no limit because it starts at the camera; the throw's range is measured from the
  // vehicle below.
  const std::optional<Hit> hit = Raycast(camera->ScreenRay(Input::MousePosition()), kUnlimited, mask);
  const Object& vehicle = vehicle_->Owner();
  if (!hit || hit->collider->Owner().IsWithin(vehicle) || hit->collider->IsTrigger()) return false;
  if (distance(hit->point, vehicle.Position()) > MaxThrowDistance) return false;
  Throw(hit->point);
  return true;
}

void KOV_CarVinch::Throw(Vec3 spot) {
  constexpr float kSpareMetres = 0.5f, kMultiplierPerMetre = 0.55f;
  // Measured while the hook is still parked, since the flight changes it.
  const float parkedDistance = distance(Owner().Position(), target->Position());
  // A hook parked less than 0.2 s ago has a call waiting that would hide ropeParent in the middle
  // of this throw.
  CancelCalls(kHideRopeParent);
  // Off the car, the hook can stay at its spot while the car moves.
  target->SetParent(nullptr);
  Owner().Child(0).SetActive(false);
  ropeParent->SetActive(true);
  target->Child(0).SetActive(true);
  throwSound->Play();

  rope->Owner().SetActive(true);
  // A hook parked 0.5 m away gives 0.55 * (0.5 + 0.5) = 0.55.
  rope->lengthMultiplier = Clamp(kMultiplierPerMetre * (parkedDistance + kSpareMetres), 0.f, kLongestMultiplier);
  rope->simulated = true;
  // A second throw replaces the first; two flights would pull the hook to different spots.
  hookRoutine_.Stop();
  tensionRoutine_.Stop();
  hookRoutine_ = StartRoutine(FlyAndHold(spot));
  tensionRoutine_ = StartRoutine(Tension());
}

Routine KOV_CarVinch::FlyAndHold(Vec3 spot) {
  constexpr float kArrived = 0.3f, kFlightRate = 25.f;
  while (distance(target->Position(), spot) > kArrived) {
    // With a step of 0.02 s the hook covers half the remaining way each time, so from 8 m it is
    // within 0.3 m after five steps.
    target->SetPosition(Lerp(target->Position(), spot, kFlightRate * Time::PhysicsStep()));
    target->LookAt(Owner().Position());
    co_await NextPhysicsStep();
  }
  canPullingNow = true;
  hookSound->Play();

  while (canPullingNow) {
    if (Time::Frame() % 3 == 0) target->LookAt(Owner().Position());
    // Called at each step, but PullWinch acts only on a change. Without a driver's control nothing
    // is reeled.
    PullWinch(control_ && control_->Acceleration() > 0.f);
    co_await NextPhysicsStep();
  }
  ResetVinch();
}

Routine KOV_CarVinch::Tension() {
  constexpr float kStiffnessPerSecond = 0.2f;
  // From 0 to 0.5 at 0.2 a second takes 2.5 s, during which the car is calmed. Switching the
  // rope's object off ends it early.
  while (rope->stiffness < kWorkingStiffness && rope->Owner().IsActiveSelf()) {
    rope->stiffness = MoveTowards(rope->stiffness, kWorkingStiffness, kStiffnessPerSecond * Time::PhysicsStep());
    Calm(*vehicle_->RB());
    co_await NextPhysicsStep();
  }
}

void KOV_CarVinch::PullWinch(bool pull) {
  // An unchanged request returns here, so the sound and the routine do not restart at each physics
  // step.
  if (std::exchange(reeling_, pull) == pull) return;
  reelRoutine_.Stop();
  pull ? pullSound->Play() : pullSound->Stop();
  if (pull) reelRoutine_ = StartRoutine(ReelIn());
}

Routine KOV_CarVinch::ReelIn() {
  constexpr float kReeledPerStep = 0.1f;
  // The loop has no end of its own; PullWinch(false) stops it. From 0.55 the multiplier reaches 0
  // in six steps and stays there.
  while (true) {
    rope->lengthMultiplier = Clamp(rope->lengthMultiplier - kReeledPerStep, 0.f, kLongestMultiplier);
    co_await NextPhysicsStep();
  }
}

void KOV_CarVinch::ResetVinch() {
  // Reeling stops first, along with its sound, so that it no longer changes the rope being parked.
  PullWinch(false);
  canPullingNow = false;
  hookRoutine_.Stop();
  tensionRoutine_.Stop();
  target->SetParent(ropeParent);
  target->SetLocalPose({0.f, -0.0208f, 0.5417f}, Euler(0, -180, 0));
  target->Child(0).SetActive(false);
  Owner().Child(0).SetActive(false);
  OtherExtentions::RetriggerableDelay(this, kHideRopeParent, 0.2f, &KOV_CarVinch::ResRopeParent);
  // Stiffness returns to 0, from which Tension builds it up at the next throw.
  Switch(*rope, 0.f);
}

void KOV_CarVinch::ResRopeParent() { ropeParent->SetActive(false); }

void KOV_CarVinch::AttachVinchToPoint(Object* point) {
  Tie(*TowedCarRope, point);
  // Raised on letting go as well as on tying.
  Common::OnStuckedClick.Raise();
}

void KOV_CarVinch::AttachVinchToPoint(Object* point, Vec3, float) { Tie(*OtherRigidRope, point); }

void KOV_CarVinch::AttachVinchToPoint(const std::array<RopeBodySettings, 2>& rigidParams, Object* transformParams) {
  std::array<RopeEnd, 2>& ends = OtherRigidRope->ends;
  for (size_t i = 0; i < ends.size(); ++i) {
    ends[i].stiffness = rigidParams[i].stiffness;
    ends[i].damping = rigidParams[i].damping;
  }
  // The far body comes from the settings and is not looked up from the point as in Tie. The car's
  // end keeps the body it has.
  ends[1].body = rigidParams[1].body;
  ends[1].anchor = transformParams;
  Switch(*OtherRigidRope, transformParams ? 1.f : 0.f);
}
