/*
 * Burns fuel while the engine runs and keeps the level between sessions under a key made from the
 * car's name. Use is worked out each frame from ground, drive modes and speed; an empty tank stops
 * the engine and raises an event.
 */
#include "game/vehicles/drivetrain/fuel_module.h"

#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/player/hud/control_panel.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

void KOV_FuelModule::OnCreate() {
  if (!CarControllerObject) CarControllerObject = Owner().GetAbove<Qz::CarController>();
  // The amount set in the scene becomes the full tank. This must come before OnStart, which
  // replaces FuelAmount with the saved level.
  Fuel = FuelAmount;
}

void KOV_FuelModule::OnStart() {
  if (!CarControllerObject) return;
  key_ = CarControllerObject->Owner().Name() + "FuelAmount";
  const float saved = Preferences::GetFloat(key_, Fuel);
  FuelAmount = std::isfinite(saved) ? Clamp(saved, 0.f, Fuel) : Fuel;
}

void KOV_FuelModule::OnDestroyed() { Save(); }

void KOV_FuelModule::Save() const {
  // The key is empty until OnStart has found a car, so nothing is written before that.
  if (!key_.empty()) Preferences::SetFloat(key_, FuelAmount);
}

void KOV_FuelModule::Refuel() {
  FuelAmount = Fuel;
  Save();
}

void KOV_FuelModule::OnFrame() {
  const Qz::CarController* car = CarControllerObject;
  if (!car || !car->EngineIsOn()) return;
  const Qz::GroundType ground = _groundDetection ? _groundDetection->GroundLayer() : Qz::GroundType::Default;
  const bool wading = ground == Qz::GroundType::Mud || ground == Qz::GroundType::Water;
  // Each true flag adds one: mud with all-wheel drive makes 3, and at speed 40 the sum is 43
  // before scaling.
  const int efforts = 1 + wading + car->AwdToggle() + car->LowGearToggle();
  FuelDecrease((float(efforts) + car->SpeedInHour()) * _decreasePercent);
}

void KOV_FuelModule::FuelDecrease(float amount) {
  // The call that empties the tank only sets it to 0; the next one stops the engine.
  if (FuelAmount <= 0.f) return RunDry();
  FuelAmount = std::max(FuelAmount - amount, 0.f);
}

void KOV_FuelModule::RunDry() {
  const Ref<KOV_InteractManager> panel = KOV_InteractManager::Instance;
  if (panel && panel->Car() == CarControllerObject) {
    panel->StopEngine();
  } else {
    CarControllerObject->StopEngine();
  }
  Common::OnOutOfFuel.Raise();
}
