#include "game/vehicles/drivetrain/gearbox_module.h"

#include <limits>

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
constexpr float kStandstill = 0.3f;  ///< m/s, below which a pedal drives rather than brakes, and lifting off holds.
/// Of the holding torque. Half of it stops a car from 20 m/s in about 27 m, short of locking its wheels on asphalt.
constexpr float kServiceBrakeShare = 0.6f;
/// The engine's drag when lifting off, as a share of the holding torque: with rolling, about 0.8 m/s².
constexpr float kCoastBrakeShare = 0.02f;
/// What holds a car that stands with its engine running: enough for a slope of 30 degrees, and little enough that a
/// wall it rests against can push it off.
constexpr float kStandingBrakeShare = 0.35f;
constexpr float kBrakeRate = 15.f;         ///< Of the gap to the pedal's torque, per second.
constexpr float kReverseBrakeBand = 0.3f;  ///< m/s over the reverse's limit at which its brake is that of a full pedal.
/// Without throttle it changes down only this far below the lower gear's limit, so the revolutions come back low.
constexpr float kCoastingDownshift = 0.5f;
/// Under throttle it changes down a little below the lower gear's limit, where it changed up, so that a speed that
/// hovers about that limit (held by water or a climb) does not shift it back and forth every second.
constexpr float kPullingDownshift = 0.9f;

// Newton metres, all but the last two per physics step.
constexpr float kForwardBuildUp = 200.f;
constexpr float kBackwardBuildUp = 200.f;  ///< As forward, so that a short press backs off as promptly.
constexpr float kEasing = 5.f;
constexpr float kLeastForwardTorque = 100.f;
constexpr float kLeastBackwardTorque = 100.f;
constexpr float kTestKeyTorque = 4000.f;

/// The most that the drive gathers at stall, as a multiple of the gear's torque, and how long it takes.
constexpr float kStallTorqueFactor = 2.5f;
constexpr float kStallGatherSeconds = 1.5f;
constexpr float kStallSpeed = 0.3f;  ///< m/s either way, below which a car with the pedal down counts as held.
/// m/s of a tread on the ground, below which the drive has stalled there, though wheels in the air may spin.
constexpr float kStalledTread = 0.05f;
constexpr float kStepCosine = 0.7f;    ///< A wheel's ground more than about 45 degrees off the car's upright.
constexpr float kTouchMemory = 0.25f;  ///< Seconds after the body last touched something that it counts as touching.
constexpr float kRpmToMetresPerSecond = 0.10471976f;  ///< For each metre of radius: 2 pi / 60.

}  // namespace

void KOV_GearBoxModule::OnCreate() {
  if (!_car) return SetEnabled(false);
  _car->OnLowGear.Bind(this, &KOV_GearBoxModule::OnLowGear);
  _car->OnStartEngineAction.Bind(this, &KOV_GearBoxModule::OnEngineStart);
  _car->OnStopEngineAction.Bind(this, &KOV_GearBoxModule::OnEngineStop);
  _car->OnEnterExitAction.Bind(this, &KOV_GearBoxModule::Reset);
  _car->CollisionAction.Bind(this, &KOV_GearBoxModule::OnCarTouches);
  _car->CollisionStayAction.Bind(this, &KOV_GearBoxModule::OnCarTouches);
  Reset();
}

// The dial reads neutral only while the clutch is out: over the whole second that holds up the next change, a car
// pulling through a change seemed to drive in neutral.
bool KOV_GearBoxModule::ChangingGear() const { return changingGear_ && gearDiffers_ && _car && _car->InChangeGear(); }

void KOV_GearBoxModule::OnCarTouches(Qz::VehicleController&, const Contact&) { touchAge_ = 0.f; }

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
  stall_ = 0.f;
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
  const float throttle = driver->Acceleration();
  const float reverse = driver->BrakeReverse();
  StepStall(std::max(throttle, reverse), speed);
  // A pedal against the gear brakes until the car stands; in the way of the gear it drives, even while the car
  // slides back down a slope that is too steep for it.
  const bool reversing = gear_ == kReverse;
  if (throttle > kPedalThreshold && (!reversing || speed > -kStandstill)) {
    DriveForward(throttle, speed);
    brakeTorque_ = 0.f;
  } else if (reverse > kPedalThreshold && (reversing || speed < kStandstill)) {
    brakeTorque_ = 0.f;
    DriveBackward(reverse, speed);
  } else if (throttle > kPedalThreshold || reverse > kPedalThreshold) {
    Brake(std::max(throttle, reverse), speed);
  } else {
    Coast(speed);
  }
  _car->ShiftTo(CarGearOf(gear_));
  if (_car->InHandBrake()) {
    torque_ = 0.f;
    brakeTorque_ = _maxBrakeTorque;
  }
  WriteWheels();

  const float excess = speed - _maxVelocitiesForGears.at(gear_);
  if (excess > 0.f) body.SetVelocity(body.Velocity() - Owner().Forward() * excess);
}

/// Low gear stays low gear, even after reversing.
void KOV_GearBoxModule::DriveForward(float pedal, float speed) {
  if (inLowGear_) gear_ = kLowGear;
  const bool belowLimit = speed < _maxVelocitiesForGears.at(gear_);
  const float least = belowLimit ? kLeastForwardTorque : 0.f;
  torque_ = Clamp(torque_ + (belowLimit ? pedal * kForwardBuildUp : -kEasing), least,
                  _maxMotorTorque * _gearRatios.at(gear_) * StallFactor());
  if (!changingGear_ && !inLowGear_) ChooseGear(speed, true);
}

void KOV_GearBoxModule::Brake(float pedal, float speed) {
  torque_ = 0.f;
  brakeTorque_ = Lerp(brakeTorque_, ServiceBrake(pedal), kBrakeRate * Time::Delta());
  if (!changingGear_ && !inLowGear_ && gear_ > kFirstGear) ChooseGear(speed, false);
}

float KOV_GearBoxModule::ServiceBrake(float pedal) const { return pedal * kServiceBrakeShare * _maxBrakeTorque; }

void KOV_GearBoxModule::Coast(float speed) {
  torque_ = 0.f;
  const bool standing = std::abs(speed) < kStandstill;
  brakeTorque_ = (standing ? kStandingBrakeShare : kCoastBrakeShare) * _maxBrakeTorque;
  if (!changingGear_ && !inLowGear_ && gear_ > kFirstGear) ChooseGear(speed, false);
}

void KOV_GearBoxModule::ChooseGear(float speed, bool pulling) {
  const int before = gear_;
  const float lowerLimit = gear_ > kReverse ? _maxVelocitiesForGears.at(gear_ - 1) : 0.f;
  if (pulling && speed >= _maxVelocitiesForGears.at(gear_)) {
    Shift(1);
    _car->PlayBackfireWithProbability();
  } else if (gear_ > kReverse && std::abs(speed) <= lowerLimit * (pulling ? kPullingDownshift : kCoastingDownshift)) {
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

/// Ordinary reversing borrows the low gear's slot; reversing in low gear, or with a trailer, which folds at any speed
/// above a crawl, has the reverse slot. Backing faster than
/// that slot's limit, or than the car allows near a coupling, lets the drive go at once and brakes by the excess: a
/// drive that only eased off would carry the car on far past its limit.
void KOV_GearBoxModule::DriveBackward(float pedal, float speed) {
  const int slot = inLowGear_ || _car->ConnectedTrailer() ? kReverse : kLowGear;
  const float limit = std::min(_maxVelocitiesForGears.at(slot), _car->ReverseSpeedAllowed());
  const float excess = -speed - limit;
  if (excess < 0.f) {
    torque_ = std::max(std::min(torque_ - pedal * kBackwardBuildUp, -kLeastBackwardTorque),
                       -_maxMotorTorque * _gearRatios.at(slot) * StallFactor());
  } else {
    torque_ = 0.f;
    brakeTorque_ = ServiceBrake(Clamp01(excess / kReverseBrakeBand));
  }
  gear_ = kReverse;
}

// Held against a tree, a wall or its own trailer with the pedal down, the drive gathers torque as a torque converter
// does at stall, until the tyres let go: the engine is heard to work, the wheels are seen to turn, and a car that is
// only caught pushes free. A pair that only just climbs a slope touches nothing, and keeps its grip.
void KOV_GearBoxModule::StepStall(float pedal, float speed) {
  touchAge_ = WheelAgainstAStep() ? 0.f : touchAge_ + Time::Delta();
  if (pedal <= kPedalThreshold || std::abs(speed) >= kStallSpeed || touchAge_ > kTouchMemory) {
    stall_ = 0.f;
  } else if (SlowestGroundedTread() < kStalledTread) {
    stall_ = std::min(1.f, stall_ + Time::Delta() / kStallGatherSeconds);
  }  // Once the wheels spin it keeps what it gathered, for as long as the car is held.
}

// A tyre that has run up against a log, a kerb or a post bears on it far off the car's upright.
bool KOV_GearBoxModule::WheelAgainstAStep() const {
  const Vec3 up = Owner().Up();
  return std::ranges::any_of(_car->_wheels, [&](const Qz::WheelEntry& entry) {
    const auto& hit = entry.wheel->GroundHit();
    return hit && glm::dot(hit->normal, up) < kStepCosine;
  });
}

float KOV_GearBoxModule::SlowestGroundedTread() const {
  float slowest = std::numeric_limits<float>::infinity();
  for (const Qz::WheelEntry& entry : _car->_wheels) {
    if (!entry.power || !entry.wheel->IsGrounded()) continue;
    slowest = std::min(slowest, std::abs(entry.wheel->Rpm()) * kRpmToMetresPerSecond * entry.wheel->radius);
  }
  return slowest;
}

float KOV_GearBoxModule::StallFactor() const { return 1.f + (kStallTorqueFactor - 1.f) * stall_ * stall_; }

void KOV_GearBoxModule::WriteWheels() {
  // E is the right turn signal too; only in developer mode does it also drive the wheels.
  const bool testDrive = Printer::isEnableKOVDebugMode && engaged_ && Input::IsHeld(Key::kE);
  const float drive = testDrive ? kTestKeyTorque : torque_;
  for (const Qz::WheelEntry& entry : _car->_wheels) {
    entry.wheel->motorTorque = entry.power ? drive : 0.f;
    entry.wheel->brakeTorque = brakeTorque_;
  }
}
