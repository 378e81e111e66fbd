#include "game/vehicles/drivetrain/gearbox_module.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/foundation/printer.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr std::string_view kEngageCall = "StartEngineWithDelay";
constexpr std::string_view kShiftCall = "GearChanging";
constexpr float kShiftLock = 1.f;
constexpr float kPedalThreshold = 0.1f;
constexpr float kCoastBrakeRate = 0.15f;

// Newton metres, all but the last two per physics step.
constexpr float kForwardBuildUp = 200.f;
constexpr float kBackwardBuildUp = 100.f;
constexpr float kEasing = 5.f;
constexpr float kLeastForwardTorque = 100.f;
constexpr float kTestKeyTorque = 4000.f;

}  // namespace

void KOV_GearBoxModule::OnCreate() {
  if (!_car) return SetEnabled(false);
  _car->OnLowGear.Bind(this, &KOV_GearBoxModule::OnLowGear);
  _car->OnStartEngineAction.Bind(this, &KOV_GearBoxModule::OnEngineStart);
  _car->OnStopEngineAction.Bind(this, &KOV_GearBoxModule::OnEngineStop);
  _car->OnEnterExitAction.Bind(this, &KOV_GearBoxModule::Reset);
  Reset();
}

void KOV_GearBoxModule::OnEngineStart(float delay) {
  CallAfter(kEngageCall, delay, [this] { engaged_ = true; });
}

void KOV_GearBoxModule::OnEngineStop() {
  CancelCalls(kEngageCall);
  Reset();
}

void KOV_GearBoxModule::OnLowGear(bool on) {
  inLowGear_ = on;
  gear_ = kLowGear;
}

void KOV_GearBoxModule::Reset() {
  torque_ = 0.f;
  brakeTorque_ = _maxBrakeTorque;
  gear_ = kFirstGear;
  changingGear_ = false;
  engaged_ = false;
  WriteWheels();
}

void KOV_GearBoxModule::OnPhysicsStep() {
  const Qz::ICarControl* driver = _car->CarControl;
  if (!driver || !engaged_) return;
  if (!_car->EngineIsOn()) {
    if (!_car->EngineIsStarting()) Reset();  // The start failed.
    return;
  }

  Body& body = *_car->RB();
  const float speed = glm::dot(body.Velocity(), Owner().Forward());
  if (driver->Acceleration() > kPedalThreshold) {
    DriveForward(driver->Acceleration(), speed);
    brakeTorque_ = 0.f;
  } else if (driver->BrakeReverse() > kPedalThreshold) {
    DriveBackward(driver->BrakeReverse(), speed);
    brakeTorque_ = 0.f;
  } else {
    torque_ = 0.f;
    brakeTorque_ = Lerp(brakeTorque_, _maxBrakeTorque, kCoastBrakeRate * Time::Delta());
  }
  if (_car->InHandBrake()) {
    torque_ = 0.f;
    brakeTorque_ = _maxBrakeTorque;
  }
  WriteWheels();

  const float excess = speed - _maxVelocitiesForGears.at(gear_);
  if (excess > 0.f) body.SetVelocity(body.Velocity() - Owner().Forward() * excess);
}

void KOV_GearBoxModule::DriveForward(float pedal, float speed) {
  const bool belowLimit = speed < _maxVelocitiesForGears.at(gear_);
  const float least = belowLimit ? kLeastForwardTorque : 0.f;
  torque_ = Clamp(torque_ + (belowLimit ? pedal * kForwardBuildUp : -kEasing), least,
                  _maxMotorTorque * _gearRatios.at(gear_));
  if (!changingGear_ && !inLowGear_) ChooseGear(speed);
}

void KOV_GearBoxModule::ChooseGear(float speed) {
  const int before = gear_;
  if (speed >= _maxVelocitiesForGears.at(gear_)) {
    Shift(1);
    _car->PlayBackfireWithProbability();
  } else if (gear_ > kReverse && std::abs(speed) <= _maxVelocitiesForGears.at(gear_ - 1)) {
    Shift(-1);
  }
  gear_ = Clamp(gear_, kFirstGear, int(_gearRatios.size()) - 1);
  gearDiffers_ = gear_ != before;
}

void KOV_GearBoxModule::Shift(int by) {
  gear_ += by;
  changingGear_ = true;
  CallAfter(kShiftCall, kShiftLock, [this] { changingGear_ = false; });
}

/// Ordinary reversing borrows the low gear's slot, and reversing in low gear has the reverse slot.
void KOV_GearBoxModule::DriveBackward(float pedal, float speed) {
  const int slot = inLowGear_ ? kReverse : kLowGear;
  if (speed > -_maxVelocitiesForGears.at(slot)) {
    torque_ = std::max(torque_ - pedal * kBackwardBuildUp, -_maxMotorTorque * _gearRatios.at(slot));
    if (inLowGear_) torque_ = std::min(torque_, 0.f);
  } else {
    torque_ = std::max(torque_ + kEasing, 0.f);
  }
  gear_ = kReverse;
}

void KOV_GearBoxModule::WriteWheels() {
  // E is the right turn signal too; only in developer mode does it also drive the wheels.
  const bool testDrive = Printer::isEnableKOVDebugMode && engaged_ && Input::IsHeld(Key::kE);
  const float drive = testDrive ? kTestKeyTorque : torque_;
  for (const Qz::WheelEntry& entry : _car->_wheels) {
    entry.wheel->motorTorque = entry.power ? drive : 0.f;
    entry.wheel->brakeTorque = brakeTorque_;
  }
}
