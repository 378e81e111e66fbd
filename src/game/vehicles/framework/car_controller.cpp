/*
 * Sets a car up, runs its physics step and carries gear changes, drive switches and getting in or
 * out to listeners and to the player's rig. Creation finds the controls and the sleep listeners; a
 * delayed call then fills the boost, collects the steered wheels and opens the physics step, which
 * returns at once until that has run. Within a step the engine goes before the brakes and the
 * steering, because both read the pedal values it leaves behind.
 */
#include "game/vehicles/framework/car_controller.h"

#include "engine/physics/body.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "game/vehicles/framework/sleep_listener.h"
#include "game/vehicles/framework/wheel.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kStartWait = 0.5f;
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepDelay = 4.f;
constexpr std::string_view kSleepCall = "SleepVehicle";
constexpr std::size_t kRearWheels[] = {2, 3};
constexpr float kDrivenLinearDamping = 0.05f;
constexpr float kDrivenAngularDamping = 1.f;

}  // namespace

void CarController::OnCreate() {
  VehicleController::OnCreate();
  if (!CarControl) CarControl = Owner().Get<ICarControl>();
  CallAfter("StartWait", kStartWait, &CarController::StartWait);
  if (SteerWheel) steerWheelTilt_ = SteerWheel->LocalAngles().x;
  if (SetAwdInAwake) SetAwdControl(true);
  sleepListeners_ = Owner().GetAllBelow<IVehicleSleepListener>(Include::kInactiveToo);
}

void CarController::OnDestroyed() { OnLowGear.Clear(); }

void CarController::StartWait() {
  boostLeft_ = Engine.BoostAmount;
  if (StartEngineInAwake) {
    engineOn_ = true;
    rpm_ = MinRPM();
  }
  for (const Ref<Wheel>& wheel : Wheels) {
    if (!wheel->IsSteeringWheel()) continue;
    steeringWheels_.push_back(wheel);
    // The magnitude is compared, so a wheel with a negative share counts as much as one with a
    // positive: shares of 1 and -0.5 give 1.
    largestSteerShare_ = std::max(largestSteerShare_, std::abs(wheel->SteerPercent));
  }
  initialized_ = true;
}

void CarController::OnPhysicsStep() {
  if (!initialized_ || overrideUpdates) return;
  StepSleep();
  VehicleController::OnPhysicsStep();
  changeGearTimer_ = std::max(0.f, changeGearTimer_ - Time::Delta());
  StepEngine();
  SteerWheelModels();
  StepBrakes();
  StepSteering();
  TurnSteeringWheel();
  StepSlowRollHitch();
  StepTrail();
}

void CarController::StepSleep() {
  const bool standing = RB()->Speed() < kSleepSpeed;
  // Acts only when the car stops or moves off, so the sleep call isn't put off anew on each step.
  // A car must stay under kSleepSpeed for the whole delay to fall asleep; moving off sooner
  // cancels the call.
  if (standing == sleepTimerRunning_) return;
  sleepTimerRunning_ = standing;
  if (standing) {
    CallAfter(kSleepCall, kSleepDelay, [this] { SetSleeping(true); });
  } else {
    CancelCalls(kSleepCall);
    SetSleeping(false);
  }
}

void CarController::SetSleeping(bool sleeping) {
  sleeping_ = sleeping;
  for (IVehicleSleepListener* listener : sleepListeners_) {
    if (listener) listener->SleepVehicle(sleeping);
  }
}

float CarController::HorizontalControl() const { return CarControl && !BlockControl ? CarControl->Horizontal() : 0.f; }

float CarController::Vertical() const {
  return CarControl && engineOn_ ? CarControl->Acceleration() - CarControl->BrakeReverse() : 0.f;
}

// A car without controls stands braked, while a blocked one has the handbrake off whatever its
// lever says.
bool CarController::InHandBrake() const { return !CarControl || (CarControl->HandBrake() && !BlockControl); }

void CarController::SetCurrentGear(int gear) {
  if (gear == gear_) return;
  gear_ = gear;
  OnChangeGearAction.Raise(gear);
}

void CarController::ShiftTo(int gear) {
  if (gear == gear_) return;
  // Set before the gear, so that a listener to OnChangeGearAction already sees the shift under
  // way.
  changeGearTimer_ = gear > gear_ ? Gearbox.ChangeUpGearTime : Gearbox.ChangeDownGearTime;
  SetCurrentGear(gear);
}

void CarController::NextGear() {
  if (InChangeGear() || gear_ >= int(Gearbox.GearsRatio.size())) return;
  ShiftTo(gear_ + 1);
  PlayBackfireWithProbability();
}

void CarController::PrevGear() {
  if (InChangeGear() || gear_ <= kReverseGear) return;
  ShiftTo(gear_ - 1);
}

void CarController::SetAwdControl(bool on) {
  awd_ = on;
  for (const std::size_t rear : kRearWheels) {
    // Both lists must agree: power decides which wheels the revolutions are read from, DriveWheel
    // which stay unbraked in a burnout.
    if (rear < _wheels.size()) _wheels[rear].power = on;
    if (rear < Wheels.size()) Wheels[rear]->DriveWheel = on;
  }
}

void CarController::SetLowGearControl(bool on) {
  lowGear_ = on;
  if (on) SetCurrentGear(1);
  OnLowGear.Raise(on);
}

void CarController::EnterInCar() { PlayerController::GetOrCreatePlayerController().EnterInCar(this); }

void CarController::ExitFromCar() {
  if (PlayerController::Instance) PlayerController::Instance->ExitFromCar();
  OnEnterExitAction.Raise(false);
}

void CarController::BindCar() {
  SetIndicatorInUse(true);
  if (IndicatorEnabler) RB()->SetLinearDamping(kDrivenLinearDamping).SetAngularDamping(kDrivenAngularDamping);
  OnEnterExitAction.Raise(true);
}

void CarController::UnBindCar() {
  SetIndicatorInUse(false);
  OnEnterExitAction.Raise(false);
}

}  // namespace Qz
