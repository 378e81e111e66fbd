/*
 * Balances a two-wheeled body by setting its roll rate directly, on top of the car's own driving
 * step. Each physics step compares the local velocity with the last one, which can end in a crash;
 * otherwise it shifts the weight, handles reverse and corrects the lean. A crash halts these extra
 * steps until ResetVehicle. OnLateFrame poses the handlebar and forks, starting from the rest
 * poses that OnCreate takes.
 */
#include "game/vehicles/framework/bike_controller.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/framework/wheel.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kSlideOfFullLean = 5.f;  ///< Degrees.
constexpr float kReverseAcceleration = 5.f;
constexpr float kUnstickTorque = -0.001f;
constexpr float kForkBlend = 0.5f;

}  // namespace

void BikeController::OnCreate() {
  CarController::OnCreate();
  if (!RearForkParent) {
    // Gives the fork a frame that does not turn with it, so OnLateFrame can measure the wheel's
    // direction apart from the fork's own rotation.
    RearForkParent = RearFork->Parent()->AddChild(RearFork->Name() + "_Parent", RearFork->LocalPosition());
    RearFork->SetParent(RearForkParent);
  }
  handlebarRest_ = Handlebar->LocalRotation();
  frontForkRest_ = FrontFork->LocalPosition();
  const Vec3 toWheel = RearFork->PointToLocal(RearWheel().Owner().Position());
  // Undoes the pitch of the rest direction: a look pitch of 10 degrees gets a lock of -10, and
  // together they give no turn.
  rearForkLock_ = Euler(-ToEuler(LookRotation(-toWheel)).x, 0, 0);
}

void BikeController::OnPhysicsStep() {
  CarController::OnPhysicsStep();
  const Vec3 velocity = Owner().DirectionToLocal(RB()->Velocity());
  // Stored before any early return, so the jolt spans a single step. A change of 11 m/s gives 121,
  // above the default limit of 100, while 9 gives 81.
  const Vec3 jolt = velocity - std::exchange(lastVelocity_, velocity);
  if (crashed_ || FrontWheel().IsDead() || RearWheel().IsDead()) return;
  if (LengthSquared(jolt) > Bike.MaxSqrGForceForCrash || velocity.z < -Bike.MaxReverseSpeedForCrash) return Crash();
  if (RB()->IsSleeping()) return;

  if (CarControl) ShiftWeight();
  if (CurrentGear() == kReverseGear) PushBackward();
  Balance(Lean());
}

void BikeController::Crash() {
  // Set before the event, so that its listeners already find InCrash true.
  crashed_ = true;
  OnCrashAction.Raise();
  BlockControl = true;
  RB()->SetCentreOfMass(COM->LocalPosition());
}

/// Degrees off the ground's normal, positive to the left.
float BikeController::Lean() const {
  Vec3 normal;
  for (const Ref<Wheel>& wheel : Wheels) {
    if (wheel->IsGrounded()) normal += wheel->HitNormal();
  }
  const Vec3 forward = Owner().Forward();
  // Measured across the forward axis, so a climb does not count as lean.
  return SignedAngle(ProjectOnPlane(normal == Vec3{} ? kUp : normal, forward), Owner().Up(), forward);
}

void BikeController::ShiftWeight() {
  const float pitch = CarControl->Pitch();
  const float rise = (FrontWheel().Position().y - RearWheel().Position().y) / Bike.MaxHeightDiffWheelsForChangeCom;
  Vec3 centre = COM->LocalPosition();
  // The shift fades as the nose drops: with the front wheel 0.4 m lower and a limit of 1, the
  // centre goes 60% of the way forward.
  if (pitch > 0.f) centre = Lerp(FrontComPosition->LocalPosition(), centre, -rise);
  if (pitch < 0.f) centre = Lerp(RearComPosition->LocalPosition(), centre, rise);
  if (centre != RB()->CentreOfMass()) RB()->SetCentreOfMass(centre);
}

void BikeController::PushBackward() {
  RearWheel().SetMotorTorque(RearWheel().RPM() == 0.f ? kUnstickTorque : 0.f);
  const float target = CarControl ? -CarControl->BrakeReverse() * Bike.TargetReverseSpeed : 0.f;
  // OnPhysicsStep has just stored this step's velocity here. Only z is changed, by at most 0.1 m/s
  // in a step of 0.02 s.
  Vec3 velocity = lastVelocity_;
  velocity.z = MoveTowards(velocity.z, target, kReverseAcceleration * Time::Delta());
  RB()->SetVelocity(Owner().DirectionToWorld(velocity));
}

void BikeController::Balance(float lean) {
  const bool frontDown = FrontWheel().IsGrounded();
  const float control = frontDown ? Clamp(VelocityAngle() / kSlideOfFullLean, -1.f, 1.f) : -HorizontalControl();
  // If full lean is 40 degrees and the slide is 2.5, the target is 20; at a lean of 5, 15 degrees
  // remain.
  const float error = Bike.SpeedRollAngle.At(CurrentSpeed()) * control - lean;
  const float airYaw =
      CarControl && !frontDown ? Bike.MaxYawAngularInAir * Time::Delta() * CarControl->Horizontal() : 0.f;

  Vec3 spin = Owner().DirectionToLocal(RB()->AngularVelocity());
  spin.z = Bike.RollAngualrLimit.At(std::abs(error)) * Sign(error);
  RB()->SetAngularVelocity(Owner().DirectionToWorld(spin) + kUp * airYaw);

  const float offset = -Bike.WheelOffsetInMaxRoll * Clamp(lean / 90.f, -1.f, 1.f);
  for (const Ref<Wheel>& wheel : Wheels) {
    const Vec3 position = wheel->Owner().LocalPosition();
    wheel->Owner().SetLocalPosition({offset, position.y, position.z});
  }
}

void BikeController::OnLateFrame() {
  if (!VehicleIsVisible()) return;
  Handlebar->SetLocalRotation(handlebarRest_ * AngleAxis(CurrentSteerAngle(), kUp));
  if (!FrontWheel().IsDead()) {
    const Vec3 travel = FrontWheel().Owner().PointToLocal(FrontWheel().WheelCollider()->HubPosition());
    FrontFork->SetLocalPosition(Lerp(FrontFork->LocalPosition(), frontForkRest_ + travel, kForkBlend));
  }
  if (!RearWheel().IsDead()) {
    const Vec3 toWheel = RearForkParent->PointToLocal(RearWheel().WheelCollider()->HubPosition()) * Vec3{0, 1, 1};
    RearFork->SetLocalRotation(Slerp(RearFork->LocalRotation(), LookRotation(-toWheel) * rearForkLock_, kForkBlend));
  }
}

void BikeController::ResetVehicle() {
  CarController::ResetVehicle();
  crashed_ = false;
  BlockControl = false;
  // Keeps the speed from before the reset from counting as a jolt in the next step.
  lastVelocity_ = {};
}

}  // namespace Qz
