/*
 * Turns Common::OnArabaEnterExit, which carries the car on entering and null on leaving, into
 * enter and exit events for content. The detectors differ in which cars they let through and in
 * how long they stay bound.
 */
#include "game/foundation/relays/car_detectors.h"

#include "game/foundation/common.h"
#include "game/machines/cranes/crane_truck.h"
#include "game/machines/vehicles/harvester.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

void CarEnterExitDetect::OnCreate() {
  Common::OnArabaEnterExit.Bind(this, [this](Qz::CarController* car) { (car ? CarEnterEvent : CarExitEvent).Raise(); });
}

void MyCarEnterExitDetect::OnCreate() {
  _car = Owner().GetAbove<Qz::CarController>();
  Common::OnArabaEnterExit.Bind(this, &MyCarEnterExitDetect::React);
}

void MyCarEnterExitDetect::React(Qz::CarController* car) {
  // The null check matters when there is no car above this object: without it, leaving any car
  // would compare equal to the empty _car and count as entering.
  if (car && car == _car) {
    CarEnterEvent.Raise();
    _wasEntered = true;
  } else if (_wasEntered) {
    CarExitEvent.Raise();
  }
}

void MachineEnterExitDetect::OnEnabled() { Common::OnArabaEnterExit.Bind(this, &MachineEnterExitDetect::React); }

void MachineEnterExitDetect::OnDisabled() { Common::OnArabaEnterExit.UnbindAll(this); }

void MachineEnterExitDetect::React(Qz::CarController* car) {
  // Leaving brings no car to examine, so the kind of the last one is kept. Getting out of a
  // machine thus raises the exit event, and getting out of another car raises nothing.
  if (car) _lastCarWasMachine = IsMachine(car->Owner());
  if (_lastCarWasMachine) (car ? CarEnterEvent : CarExitEvent).Raise();
}

bool CraneTruckEnterExitDetect::IsMachine(const Object& car) const { return car.Get<CraneTruckController>(); }

bool HarvesterEnterExitDetect::IsMachine(const Object& car) const { return car.Get<KOV_HarvestController>(); }

void HarvesterEnterExitDetect::OnEnabled() {
  // With no controller or no car this passes null, which raises the exit event only if the last
  // car seen here was a machine.
  React(Qz::GameController::Instance ? Qz::GameController::Instance->PlayerCar1.Get() : nullptr);
  MachineEnterExitDetect::OnEnabled();
}
