#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
struct Contact;
}

namespace Qz {
class CarController;
class VehicleController;
}  // namespace Qz

/// The automatic gearbox: turns the pedals into the torque on a car's wheels, picks the gear and holds the car to that
/// gear's speed. A pedal pressed against the motion brakes every wheel until the car stands, and only then drives the
/// other way. Held against something with a pedal down, the drive gathers torque until the wheels spin. Lifting off
/// slows the car gently, and it is held once it stands. While the engine is off the wheels stay
/// braked. The car model's gear follows this one's, so that its revolutions and sound do.
class KOV_GearBoxModule : public engine::Component {
 public:
  /// The slots of both tables; the forward gears run from kFirstGear to the end.
  static constexpr int kReverse = 0;
  static constexpr int kLowGear = 1;
  static constexpr int kFirstGear = 2;

  engine::Ref<Qz::CarController> _car;
  std::vector<float> _gearRatios;             ///< Torque factors.
  std::vector<float> _maxVelocitiesForGears;  ///< m/s
  float _maxMotorTorque = 0.f;                ///< Newton metres on each powered wheel.
  float _maxBrakeTorque = 3000.f;             ///< Newton metres on each wheel, holding it; the pedal gives a share.

  int CurrentGear() const { return gear_; }
  /// While the clutch is out in a change, as long as the car's own change takes. The next change waits a second
  /// longer, and a try to go below first or above top gear only holds it up.
  bool ChangingGear() const;
  /// The car model's number for a slot: -1 for reverse, and the slot itself for the others.
  static int CarGearOf(int slot) { return slot == kReverse ? -1 : slot; }
  void SetMaxMotorTorque(float torque) { _maxMotorTorque = torque; }
  void SetMaxBrakeTorque(float torque) { _maxBrakeTorque = torque; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void OnEngineStart(float delay);
  void OnEngineStop();
  void OnLowGear(bool on);
  void OnCarTouches(Qz::VehicleController& car, const engine::Contact& contact);
  void Reset();
  void DriveForward(float pedal, float speed);
  void DriveBackward(float pedal, float speed);
  void Brake(float pedal, float speed);
  void Coast(float speed);
  float ServiceBrake(float pedal) const;
  /// Up only while pulling; down at the lower gear's limit while pulling, and well below it otherwise.
  void ChooseGear(float speed, bool pulling);
  void Shift(int by);
  void WriteWheels();
  /// While the car stands with a pedal down, the drive gathers torque (StallFactor) for as long as it stays so.
  void StepStall(float pedal, float speed);
  float StallFactor() const;
  float SlowestGroundedTread() const;  ///< m/s of the slowest powered wheel's tread on the ground, either way.
  bool WheelAgainstAStep() const;      ///< A wheel bears on something upright: a log, a kerb, a post.

  int gear_ = kFirstGear;
  float torque_ = 0.f;
  float brakeTorque_ = 0.f;
  bool changingGear_ = false;
  bool gearDiffers_ = false;
  bool inLowGear_ = false;
  bool engaged_ = false;
  float stall_ = 0.f;      ///< 0..1 of the torque gathered at stall.
  float touchAge_ = 1e9f;  ///< Seconds since the car's body or a wheel last touched something upright.
};
