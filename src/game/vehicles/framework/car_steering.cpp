// A car's steering, brakes and help in slides.
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/wheel.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kStickDeadZone = 0.01f;
constexpr float kSelfCentringSpeed = 1.f;
constexpr float kLockAtRest = 35.f;
constexpr float kLockAtSpeed = 20.f;
constexpr float kLockLostPerSpeed = 2.f;
constexpr float kBurnoutSpeed = 5.f;
constexpr float kBurnoutSpin = 5.f;
constexpr float kAbsSlip = 2.8f;
constexpr float kAbsSlipPerStrength = 1.2f;
constexpr float kLeastSlideAngle = 0.001f;
constexpr float kSpunOutAngle = 150.f;
constexpr float kFullResistanceAngle = 60.f;
constexpr float kDriftLimitRate = 10.f;

}  // namespace

void CarController::SteerWheelModels() {
  if (!CarControl) return;
  const float stick = CarControl->Horizontal();
  // With the stick centred and the car nearly still, the wheels stay turned as they were left.
  if (std::abs(stick) <= kStickDeadZone && CurrentSpeed() <= kSelfCentringSpeed) return;
  // The lock shrinks from 35 by 2 for each unit of speed and stops at 20, reached at 7.5.
  const float lock = std::max(kLockAtSpeed, kLockAtRest - kLockLostPerSpeed * CurrentSpeed());
  for (const WheelEntry& entry : _wheels) {
    if (!entry.steer) continue;
    // The angle is shared and moves once for each steered wheel: with SteerPercent at 1.5 and two
    // such wheels it gains 3 degrees a step, so another steered wheel would quicken the steering.
    modelSteerAngle_ = MoveTowards(modelSteerAngle_, lock * glm::sign(stick), SteerPercent);
    entry.wheel->steerAngle = modelSteerAngle_;
  }
}

void CarController::StepBrakes() {
  absActive_ = false;
  // Both pedals at low speed: the driven wheels are freed to spin while the others hold the car.
  const bool burnout = acceleration_ > 0.f && brake_ > 0.f && CurrentSpeed() < kBurnoutSpeed;
  for (const Ref<Wheel>& wheel : Wheels) {
    if (InHandBrake()) {
      wheel->SetHandBrake(true);
    } else if (burnout) {
      wheel->SetBrakeTorque(wheel->DriveWheel ? 0.f : brake_);
    } else {
      // An ABS strength of 1 releases a wheel above a slip of 1.6, and 0.5 above 2.2. The test is
      // made anew each step, so a wheel is braked again once its slip drops.
      const bool locking = Steer.ABS > 0.f && brake_ > 0.f &&
                           wheel->ForwardSlipNormalized() > kAbsSlip - kAbsSlipPerStrength * Steer.ABS;
      absActive_ = absActive_ || locking;
      wheel->SetBrakeTorque(locking ? 0.f : brake_);
    }
  }
}

void CarController::StepSteering() {
  const float slide = VelocityAngle();
  const float lock = Steer.MaxSteerAngle;
  const bool helping = std::abs(slide) > kLeastSlideAngle && std::abs(slide) < Steer.MaxVelocityAngleForHelp &&
                       CurrentSpeed() > Steer.MinSpeedForHelp && gear_ > 0;
  if (helping) {
    if (std::ranges::any_of(steeringWheels_, [](Wheel* wheel) { return wheel->IsGrounded(); })) HelpYaw();
  } else if (CurrentSpeed() < Steer.MinSpeedForHelp && acceleration_ > 0.f && brake_ > 0.f) {
    const Vec3 spin = RB()->AngularVelocity();
    const float push = Steer.HandBrakeAngularHelpCurve.At(std::abs(spin.y)) * HorizontalControl() * kBurnoutSpin;
    RB()->SetAngularVelocity(spin + kUp * (push * Time::Delta()));
  }

  const bool forward = VehicleDirection() > 0;
  const float counterSteer = helping ? Clamp(slide * Steer.HelpDriftIntensity, -lock, lock) : 0.f;
  // Follows the change in the slide angle: 3 degrees more at a lock of 30 turn the wheels 1
  // degree. It is added after the rate limit, hence the second clamp.
  const float following = forward ? (slide - PrevVelocityAngle()) * lock / 90.f : 0.f;
  const float speedFactor = Steer.EnableSteerLimit && forward ? Steer.SteerLimitCurve.At(CurrentSpeed()) : 1.f;
  const float target = Clamp(counterSteer + speedFactor * HorizontalControl() * lock, -lock, lock);

  // Must be worked out before previousSteerAngle_ is overwritten: it compares the last movement of
  // the steering with the side on which the slide lies.
  const bool towardsSlide = (steerAngle_ - previousSteerAngle_) * (slide - steerAngle_) > 0.f;
  const Curve& rate = !helping || towardsSlide ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
  previousSteerAngle_ = steerAngle_;
  steerAngle_ = MoveTowards(steerAngle_, target, speedFactor * rate.At(std::abs(slide - steerAngle_)) * Time::Delta());
  steerAngle_ = Clamp(steerAngle_ + following, -lock, lock);
  for (const Ref<Wheel>& wheel : steeringWheels_) wheel->SetSteerAngle(steerAngle_);
}

void CarController::HelpYaw() {
  Vec3 spin = RB()->AngularVelocity();
  const float slide = VelocityAngle();
  const float stick = HorizontalControl();
  const float strength = stick * InverseLerp(0.f, Steer.MaxSpeedForMaxAngularHelp, CurrentSpeed()) * Time::Delta();

  float added = 0.f;
  if (stick * slide >= 0.f && std::abs(slide) < kSpunOutAngle) {
    added = strength * Steer.DriftResistanceCurve.At(-spin.y * Sign(slide)) *
            Clamp01(std::abs(slide) / kFullResistanceAngle);
  }
  if (InHandBrake()) added += strength * Steer.HandBrakeAngularHelpCurve.At(-std::abs(spin.y));

  if (const float limit = Steer.DriftLimitAngle; limit > 0.f && spin.y * -slide > 0.f) {
    const auto grounded = std::ranges::count_if(Wheels, [](Wheel* wheel) { return wheel->IsGrounded(); });
    // With a limit of 40, a slide of 20 leaves the spin whole, 30 aims at half of it and 40 at
    // none. The pull towards that aim weakens with each wheel off the ground.
    const float allowed = InverseLerp(limit, limit / 2, std::abs(slide));
    spin.y = Lerp(spin.y, spin.y * allowed, Time::Delta() * kDriftLimitRate * float(grounded) / float(Wheels.size()));
  }
  RB()->SetAngularVelocity(spin + kUp * added);
}

void CarController::TurnSteeringWheel() {
  // Relies on StepSteering() having run in this step, since equal angles mean that nothing turned.
  // The tilt comes first in the product, so that the wheel turns about its own leaning column.
  if (!SteerWheel || Steer.MaxSteerAngle == 0.f || steerAngle_ == previousSteerAngle_) return;
  SteerWheel->SetLocalRotation(AngleAxis(steerWheelTilt_, kRight) *
                               AngleAxis(steerAngle_ / Steer.MaxSteerAngle * SteerWheelMaxAngle, -kForward));
}

}  // namespace Qz
