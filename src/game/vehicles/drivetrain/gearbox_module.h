#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Qz {
class CarController;
}

/// The automatic gearbox: turns the pedals into the torque on a car's wheels, picks the gear and holds the car to that
/// gear's speed. While the engine is off the wheels stay braked.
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
  float _maxBrakeTorque = 3000.f;

  int CurrentGear() const { return gear_; }
  /// For a second after a change. A try to go below first or above top gear only holds up the next change.
  bool ChangingGear() const { return changingGear_ && gearDiffers_; }
  void SetMaxMotorTorque(float torque) { _maxMotorTorque = torque; }
  void SetMaxBrakeTorque(float torque) { _maxBrakeTorque = torque; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void OnEngineStart(float delay);
  void OnEngineStop();
  void OnLowGear(bool on);
  void Reset();
  void DriveForward(float pedal, float speed);
  void DriveBackward(float pedal, float speed);
  void ChooseGear(float speed);
  void Shift(int by);
  void WriteWheels();

  int gear_ = kFirstGear;
  float torque_ = 0.f;
  float brakeTorque_ = 0.f;
  bool changingGear_ = false;
  bool gearDiffers_ = false;
  bool inLowGear_ = false;
  bool engaged_ = false;
};
