#pragma once

#include "game/vehicles/framework/car_controller.h"

namespace Qz {

struct BikeConfig {
  engine::Curve SpeedRollAngle;    ///< Degrees of full lean, over m/s.
  engine::Curve RollAngualrLimit;  ///< Roll rate in radians a second, over the degrees still to lean.
  float WheelOffsetInMaxRoll = 0.1f;
  float MaxHeightDiffWheelsForChangeCom = 1.f;
  float MaxYawAngularInAir = 2.f;
  float MaxReverseSpeedForCrash = 5.f;
  float MaxSqrGForceForCrash = 100.f;  ///< The squared change of speed within one step that throws the rider.
  float TargetReverseSpeed = 3.f;
};

/// A motorbike: a car on two wheels that leans, shifts its weight and can crash.
class BikeController : public CarController {
 public:
  BikeConfig Bike;
  engine::Ref<engine::Object> Handlebar;
  engine::Ref<engine::Object> FrontFork;
  engine::Ref<engine::Object> RearFork;
  engine::Ref<engine::Object> RearForkParent;  ///< Made when left empty.
  /// Where the centre of mass goes when the rider leans forward and back.
  engine::Ref<engine::Object> FrontComPosition;
  engine::Ref<engine::Object> RearComPosition;
  engine::Event<> OnCrashAction;

  bool InCrash() const { return crashed_; }
  Wheel& FrontWheel() const { return *Wheels.at(0); }
  Wheel& RearWheel() const { return *Wheels.at(1); }
  void ResetVehicle() override;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void Crash();
  float Lean() const;
  void ShiftWeight();
  void PushBackward();
  void Balance(float lean);

  engine::Quat handlebarRest_;
  engine::Quat rearForkLock_;
  engine::Vec3 frontForkRest_;
  engine::Vec3 lastVelocity_;
  bool crashed_ = false;
};

}  // namespace Qz
