/*
 * Switches a vehicle's lamps in groups by type, gathered once at start from the objects below.
 * Pedal, gear and callers' requests end in SetActive, which switches the group, raises the event
 * and passes the same order to AdditionalLighting. Turn signals take their own path: TurnsEnable
 * picks the state and a routine flips the lamps until it is stopped.
 */
#include "game/vehicles/framework/feedback/car_lighting.h"

#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/light_object.h"

namespace Qz {
using namespace engine;

void CarLighting::OnStart() {
  for (const Ref<LightObject>& lamp : Owner().GetAllBelow<LightObject>())
    lamps_[int(lamp->CarLightType)].push_back(lamp);
  SetCar(Owner().Get<CarController>());
}

void CarLighting::SetCar(CarController* car) {
  // Unbound first, so that a former car no longer moves the reverse lamps. After a null car the
  // next frame counts as not braking.
  if (car_) car_->OnChangeGearAction.UnbindAll(this);
  car_ = car;
  if (car_) car_->OnChangeGearAction.Bind(this, &CarLighting::ShowGear);
}

void CarLighting::OnFrame() {
  const bool braking = car_ && car_->CurrentBrake() > 0.f;
  // Acts on a change of the pedal alone, so a brake light set by another caller stays until then.
  if (braking == braking_) return;
  braking_ = braking;
  SetActiveBrake(braking);
}

void CarLighting::SwitchMainLights() {
  if (!lamps_[int(CarLightType::Main)].empty()) SetActiveMainLights(!mainLightsOn_);
}

void CarLighting::SwithOffAllLights() {
  SetActiveMainLights(false);
  SetActiveBrake(false);
  SetActiveReverse(false);
}

void CarLighting::SetActive(CarLightType type, bool on) {
  if (type == CarLightType::Main) mainLightsOn_ = on;
  SwitchLamps(type, on);
  OnSetActiveLight.Raise(type, on);
  if (AdditionalLighting) AdditionalLighting->SetActive(type, on);
}

void CarLighting::SwitchLamps(CarLightType type, bool on) {
  for (const Ref<LightObject>& lamp : lamps_[int(type)]) {
    if (lamp) lamp->Switch(on);
  }
}

void CarLighting::TurnsEnable(TurnsStates state) {
  // The old signal must be stopped and darkened while turns_ still names it, because
  // SwitchTurnLamps chooses its sides by turns_.
  blinking_.Stop();
  SwitchTurnLamps(false);
  // Left asked for during Left gives Off, while Right replaces it.
  turns_ = state == turns_ ? TurnsStates::Off : state;
  if (turns_ != TurnsStates::Off) blinking_ = StartRoutine(Blink());
  // The trailer may have been coupled in mid-signal, so it is told the outcome rather than the wish.
  if (AdditionalLighting && AdditionalLighting->turns_ != turns_) AdditionalLighting->TurnsEnable(turns_);
}

void CarLighting::SwitchTurnLamps(bool on) {
  const auto side = [&](TurnsStates signal, CarLightType type) {
    if (turns_ != signal && turns_ != TurnsStates::Alarm) return;
    SwitchLamps(type, on);
    OnSetActiveLight.Raise(type, on);
  };
  side(TurnsStates::Left, CarLightType::TurnLeft);
  side(TurnsStates::Right, CarLightType::TurnRight);
}

Routine CarLighting::Blink() {
  for (bool on = true;; on = !on) {
    SwitchTurnLamps(on);
    co_await Seconds(TurnsSwitchHalfRepeatTime);
  }
}

}  // namespace Qz
