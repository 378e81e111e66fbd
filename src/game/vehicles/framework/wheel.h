#pragma once

#include "game/vehicles/drivetrain/ground_type.h"
#include "game/vehicles/effects/damage/damageable_object.h"

namespace engine {
class WheelCollider;
}

namespace Qz {

class VehicleController;
struct GroundConfig;

/// The framework's side of a wheel, beside its wheel collider: brake, steer, slip, the ground under it and the
/// anti-roll bar. On a car the collider only reports what the wheel model does; on a trailer it bears the load.
class Wheel : public MoveableDO {
 public:
  float SteerPercent = 0.f;  ///< Its share of the car's steer angle; negative at the rear.
  bool DriveWheel = false;
  bool HandBrakeWheel = false;
  float MaxBrakeTorque = 0.f;
  float BrakeSpeed = 2.f;  ///< The share of the missing brake torque that builds up per second.
  float AntiRollBar = 0.f;
  engine::Ref<Wheel> AntiRollWheel;
  engine::Ref<engine::Object> WheelView;  ///< Posed by this wheel; leave empty where the wheel model does that.
  float MaxSuspensionWheelAngle = 0.f;    ///< Degrees the view tilts at the ends of the travel.

  void SetMotorTorque(float torque, bool force = false);
  void SetSteerAngle(float angle);
  void SetHandBrake(bool on) { requestedBrake_ = on && HandBrakeWheel ? MaxBrakeTorque : 0.f; }
  void SetBrakeTorque(float fraction) { requestedBrake_ = MaxBrakeTorque * fraction; }

  engine::Ref<VehicleController> Vehicle() const { return vehicle_; }
  engine::Ref<engine::WheelCollider> WheelCollider() const { return collider_; }
  bool IsSteeringWheel() const { return !engine::NearlyEqual(SteerPercent, 0.f); }
  bool IsGrounded() const;
  float RPM() const;
  float CurrentBrakeTorque() const { return requestedBrake_; }
  /// The hub, in world space.
  engine::Vec3 Position() const { return hub_; }
  /// Of the last contact.
  engine::Vec3 HitPoint() const { return hitPoint_; }
  engine::Vec3 HitNormal() const { return hitNormal_; }
  /// 1 is the peak of the tyre's grip.
  float ForwardSlipNormalized() const { return forwardSlipShare_; }
  float SidewaysSlipNormalized() const { return sidewaysSlipShare_; }
  float SlipNormalized() const { return std::max(forwardSlipShare_, sidewaysSlipShare_); }
  /// 0 fully extended, 1 fully compressed.
  float SuspensionPos() const { return suspensionPos_; }
  float WheelTemperature() const { return temperature_; }  ///< 0..1
  const GroundConfig& CurrentGroundConfig() const;
  float GroundStiffness() const { return groundStiffness_; }
  engine::Vec3 LocalPositionOnAwake() const { return InitialPos; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void Settle();
  void ReadContact();
  void LoseContact();
  void SetGround(const GroundConfig& ground);
  void StepTyre();
  void StepTravel();
  void StepBrake();
  void StepAntiRoll();

  engine::Ref<VehicleController> vehicle_;
  engine::Ref<engine::WheelCollider> collider_;
  GroundType ground_ = GroundType::Default;
  engine::Vec3 hub_;
  engine::Vec3 hitPoint_;
  engine::Vec3 hitNormal_{0, 1, 0};
  float groundStiffness_ = 1.f;
  float forwardSlip_ = 0.f;
  float sidewaysSlip_ = 0.f;
  float forwardSlipShare_ = 0.f;
  float sidewaysSlipShare_ = 0.f;
  float suspensionPos_ = 0.f;
  float fullTravel_ = 0.f;  ///< 0 where the travel never changes.
  float temperature_ = 0.f;
  float requestedBrake_ = 0.f;
  float appliedBrake_ = 0.f;
  bool sliding_ = false;
};

}  // namespace Qz
