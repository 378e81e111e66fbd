// The tuning records of a car model.
#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace Qz {

struct EngineConfig {
  float MaxMotorTorque = 150.f;
  engine::Curve MotorTorqueFromRpmCurve;  ///< Torque factor over thousands of revolutions.
  float MaxRPM = 7000.f;
  float MinRPM = 700.f;
  float RPMEngineToRPMWheelsFast = 15.f;  ///< How quickly the revolutions climb under throttle, per second.
  float RPMEngineToRPMWheelsSlow = 4.f;   ///< How quickly they follow otherwise.
  float SpeedLimit = 0.f;                 ///< m/s; 0 for none.
  /// The revolutions that full throttle holds in gear while the wheels are slower, as when pulling away or pushing
  /// against a tree: the drive slips up to them. 0 for a drive that never slips.
  float SlipRPM = 0.f;

  float CutOffRPM = 6800.f;
  float TargetCutOffRPM = 6400.f;
  float CutOffTime = 0.1f;

  bool EnableTurbo = false;
  float TurboIncreaseSpeed = 3.f;
  float TurboDecreaseSpeed = 10.f;
  float TurboAdditionalTorque = 0.2f;

  bool EnableBoost = false;
  float BoostAmount = 2.f;  ///< Seconds.
  float BoostAdditionalPower = 1.f;

  float ProbabilityBackfire = 0.2f;
  float RPMToNextGear = 6500.f;
  float RPMToPrevGearDiff = 500.f;
};

struct GearboxConfig {
  float ChangeUpGearTime = 0.3f;
  float ChangeDownGearTime = 0.2f;
  bool AutomaticGearBox = true;
  std::vector<float> GearsRatio;  ///< The forward gears.
  float MainRatio = 1.f;
  bool HasRGear = true;
  float ReversGearRatio = 1.f;
};

struct SteerConfig {
  float MaxSteerAngle = 25.f;
  bool EnableSteerLimit = true;
  engine::Curve SteerLimitCurve;  ///< Steer factor over m/s.
  /// Degrees a second, over the gap between the steer angle and the slide angle.
  engine::Curve SteerChangeSpeedToVelocity;
  engine::Curve SteerChangeSpeedFromVelocity;

  float MaxVelocityAngleForHelp = 120.f;
  float MinSpeedForHelp = 1.5f;
  float HelpDriftIntensity = 0.8f;  ///< Counter-steer per degree of slide.
  /// Extra yaw, over the yaw rate in radians a second.
  engine::Curve HandBrakeAngularHelpCurve;
  engine::Curve DriftResistanceCurve;
  float MaxSpeedForMaxAngularHelp = 20.f;
  float DriftLimitAngle = 0.f;  ///< The slide angle the car is held below; 0 for none.

  float ABS = 0.f;  ///< Strength of the anti-lock brakes; 0 for none.
  float TCS = 0.f;  ///< Strength of the traction control; 0 for none.
};

}  // namespace Qz
