/*
 * Keeps a wheel's slip, ground, brake and suspension state in step with its collider. Each physics
 * step first reads or clears the contact, then derives tyre grip, spring travel, brake torque and
 * anti-roll force from it. Motor torque and steering go straight to the collider, while a brake
 * request is stored and built up over the following steps. The late frame poses the visible wheel.
 */
#include "game/vehicles/framework/wheel.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/drivetrain/ground_detection.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/vehicle_controller.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kSettleDelay = 1.f;
constexpr float kAirborneTravel = 0.4f;  ///< Of the full travel.
constexpr float kTravelTolerance = 0.05f;
constexpr float kTravelRate = 10.f;
constexpr float kHeatRate = 0.1f;
constexpr float kMudDamping = 2.f;
constexpr float kAirDamping = 0.05f;
constexpr float kLeastSideGrip = 0.3f;  ///< What a spinning tyre keeps.
constexpr float kAntiRollPerKilogram = 3.f;

}  // namespace

void Wheel::OnCreate() {
  MoveableDO::OnCreate();
  vehicle_ = Owner().GetAbove<VehicleController>();
  if (!vehicle_) {
    LogError("[Wheel] Parents without CarController");
    SetEnabled(false);
    return Destroy();
  }
  collider_ = Owner().Get<engine::WheelCollider>();
  hub_ = Owner().Position();
  // A reset moves the vehicle away from its old contact, so slip and ground must not carry over.
  vehicle_->AfterResetVehicleAction.Bind(this, &Wheel::LoseContact);
}

void Wheel::OnStart() {
  LoseContact();
  CallAfter("Settle", kSettleDelay, &Wheel::Settle);
}

void Wheel::Settle() {
  if (!GameController::Instance) {
    SteerPercent = 0.f;
  } else if (GameController::Instance->isGamingMap) {
    // Outside a gaming map this stays 0, which switches StepTravel off.
    fullTravel_ = collider_->springLength;
  }
}

void Wheel::SetMotorTorque(float torque, bool force) {
  // The trailer forces its torque through, whether or not its wheels are marked as driven.
  if (DriveWheel || force) collider_->motorTorque = torque;
}

void Wheel::SetSteerAngle(float angle) {
  if (IsSteeringWheel()) collider_->steerAngle = SteerPercent * angle;
}

// A dead wheel never counts as grounded, even while its collider still touches; the physics step
// asks the collider itself.
bool Wheel::IsGrounded() const { return !IsDead() && collider_ && collider_->IsGrounded(); }

float Wheel::RPM() const { return collider_->Rpm(); }

const GroundConfig& Wheel::CurrentGroundConfig() const {
  return GroundDetection::Instance ? GroundDetection::GetGroundConfig(ground_)
                                   : GroundDetection::GetDefaultGroundConfig();
}

void Wheel::OnPhysicsStep() {
  hub_ = collider_->HubPosition();
  if (collider_->IsGrounded()) {
    ReadContact();
  } else {
    LoseContact();
  }
  StepTyre();
  StepTravel();
  StepBrake();
  StepAntiRoll();
}

void Wheel::ReadContact() {
  const WheelHit& hit = *collider_->GroundHit();
  const TyreFriction& tyre = collider_->friction;
  hitPoint_ = hit.point;
  hitNormal_ = hit.normal;
  // Averaging with the previous value smooths jumps: a slip that leaps from 0 to 1 reads 0.5,
  // 0.75, then 0.875.
  forwardSlip_ = (forwardSlip_ + std::abs(hit.forwardSlip)) / 2;
  sidewaysSlip_ = (sidewaysSlip_ + std::abs(hit.sidewaysSlip)) / 2;
  forwardSlipShare_ = forwardSlip_ / tyre.forward.peakSlip;
  sidewaysSlipShare_ = sidewaysSlip_ / tyre.sideways.peakSlip;
  sliding_ = forwardSlip_ > tyre.forward.slideSlip || sidewaysSlip_ > tyre.sideways.slideSlip;
  if (hit.collider) SetGround(GroundDetection::GroundAt(hit.collider->Owner(), hit.point));

  suspensionPos_ = collider_->Compression();
  vehicle_->RB()->SetLinearDamping(ground_ == GroundType::Mud ? kMudDamping : kAirDamping);
}

void Wheel::LoseContact() {
  forwardSlip_ = sidewaysSlip_ = forwardSlipShare_ = sidewaysSlipShare_ = 0.f;
  suspensionPos_ = 0.f;
  sliding_ = false;
  SetGround(GroundDetection::GetDefaultGroundConfig());
}

void Wheel::SetGround(const GroundConfig& ground) {
  ground_ = ground.GroundType;
  groundStiffness_ = ground.WheelStiffness;
}

void Wheel::StepTyre() {
  // Ten seconds of sliding heat a cold tyre fully, and it cools at the same rate.
  temperature_ = MoveTowards(temperature_, sliding_ ? 1.f : 0.f, kHeatRate * Time::Delta());
  collider_->friction.forward.stiffness = groundStiffness_;
  // Spinning costs side grip: a forward slip share of 1 gives a stiffness of 1, 1.5 gives 0.65 and
  // 2 gives 0.3.
  collider_->friction.sideways.stiffness = Lerp(kLeastSideGrip, 1.f, 2.f - forwardSlipShare_);
}

/// A wheel in the air is drawn up, so that it doesn't dangle.
void Wheel::StepTravel() {
  if (fullTravel_ == 0.f) return;
  // With a full travel of 0.3, a wheel leaving the ground aims for 0.12. A step of 0.02 s closes a
  // fifth of the gap, from 0.3 to 0.264, until less than the tolerance remains. The clamp keeps a
  // long step from overshooting.
  const float gap = fullTravel_ * (collider_->IsGrounded() ? 1.f : kAirborneTravel) - collider_->springLength;
  if (std::abs(gap) > kTravelTolerance) collider_->springLength += gap * Clamp01(kTravelRate * Time::Delta());
}

void Wheel::StepBrake() {
  // The smaller value wins, so brakes build up gradually but release at once. With a BrakeSpeed of
  // 2 and steps of 0.02 s, a request for 1000 applies 40, then 78.4; a request for 0 applies 0
  // immediately.
  appliedBrake_ = std::min(requestedBrake_, Lerp(appliedBrake_, requestedBrake_, BrakeSpeed * Time::Delta()));
  collider_->brakeTorque = appliedBrake_;
}

void Wheel::StepAntiRoll() {
  Body& body = *vehicle_->RB();
  if (!AntiRollWheel || !IsGrounded() || body.IsSleeping()) return;
  // The partner's own figure may still be of the last step, and the bar must push one side as much as it pulls the
  // other.
  const float twist = suspensionPos_ - (AntiRollWheel->IsGrounded() ? AntiRollWheel->collider_->Compression() : 0.f);
  // At compressions of 0.7 here and 0.3 at the partner the twist is 0.4 and lifts this side; the
  // partner, if it names this wheel in turn, gets -0.4 and is pulled down. An airborne partner
  // counts as fully extended.
  body.AddForceAt(Owner().Up() * (twist * AntiRollBar * kAntiRollPerKilogram * body.Mass()), Owner().Position());
}

void Wheel::OnLateFrame() {
  if (!WheelView) return;
  const Pose hub = collider_->HubPose();
  // Out of sight the view only follows the hub, sparing the rotation.
  if (!vehicle_->VehicleIsVisible()) return WheelView->SetPosition(hub.position);
  // Mid-travel stands upright. With a maximum of 4 degrees, a compression of 0.75 tilts by 2,
  // mirrored between left and right by the sign of the starting x.
  const float tilt = Lerp(-MaxSuspensionWheelAngle, MaxSuspensionWheelAngle, suspensionPos_) * Sign(InitialPos.x);
  WheelView->SetPose(hub.position, AngleAxis(tilt, Owner().Forward()) * hub.rotation);
}

}  // namespace Qz
