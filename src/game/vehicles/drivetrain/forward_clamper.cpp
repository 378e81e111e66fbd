/*
 * Limits a car's speed along its own forward axis after each frame. The limit comes from the wheel
 * controller's current ground, times a factor that depends on low gear, which the car reports
 * through an event.
 */
#include "game/vehicles/drivetrain/forward_clamper.h"

#include "engine/physics/body.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "game/vehicles/drivetrain/ground_detection.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

float LowGearFactor(Qz::GroundType ground) {
  if (ground == Qz::GroundType::Sand) return 2.5f;
  return ground == Qz::GroundType::Mud ? 2.f : 1.f;
}

}  // namespace

void VehicleForwardClamper::OnCreate() {
  if (const Ref<Qz::CarController> car = Owner().Get<Qz::CarController>()) {
    car->OnLowGear.Bind(this, [this](bool on) { inLowGear_ = on; });
  }
}

void VehicleForwardClamper::OnStart() {
  body_ = Owner().Get<Body>();
  // Without an active wheel controller no ground is reported, so the limit is switched off.
  if (!_cggWheelController->Owner().IsActive()) SetEnabled(false);
}

void VehicleForwardClamper::OnLateFrame() {
  const Qz::GroundConfig& ground = _cggWheelController->CurrentGroundConfig();
  const float limit = ground.ForwardVelocityMax * lowGearFactor_;
  const Vec3 forward = Owner().Forward();
  const float speed = glm::dot(body_->Velocity(), forward);
  // Only the excess along the forward axis is removed; sideways and vertical motion stay. With a
  // limit of 10, a speed of 14 is corrected by -4, and -14 in reverse by +4.
  if (std::abs(speed) > limit) body_->SetVelocity(body_->Velocity() + forward * (Sign(speed) * limit - speed));
  lowGearFactor_ = inLowGear_ ? LowGearFactor(ground.GroundType) : 1.f;
}
