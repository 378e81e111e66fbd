/*
 * Binds the rig and its parts to a car and tracks whether the player sits in it. Binding alone
 * doesn't seat anyone: inCar_ is set by EnterInCar, which adds the car's own binding, the events
 * and the interface to Initialize. ExitFromCar undoes this.
 */
#include "game/vehicles/framework/rig/player_controller.h"

#include "game/foundation/common.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/vehicle_sfx.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/settings.h"

namespace Qz {
using namespace engine;

PlayerController& PlayerController::GetOrCreatePlayerController() {
  if (!Instance) Instantiate(B::ResourcesSettings().PlayerRig());
  // This relies on OnCreate having set Instance by the time Instantiate returns.
  return *Instance;
}

void PlayerController::OnCreate() { Instance = this; }

void PlayerController::OnStart() {
  InitializePlayer::OnStart();
  ShowInterface();
}

void PlayerController::OnDestroyed() {
  if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
}

bool PlayerController::Initialize(VehicleController* vehicle) {
  if (!InitializePlayer::Initialize(vehicle)) {
    Owner().Destroy();
    return false;
  }
  for (const Ref<InitializePlayer>& part : InitializeObjects) part->Initialize(vehicle);
  vehicle->IsPlayerVehicle = true;
  if (GameController()) GameController()->SetPlayerVehicle(Car());
  if (NeedAddAudiolistinerToCar && vehicle->VehicleSFX()) vehicle->VehicleSFX()->AddStudioListiner();
  return true;
}

void PlayerController::Uninitialize() {
  // The car's side is undone first, because the base call clears Car().
  if (CarController* car = Car()) {
    if (NeedAddAudiolistinerToCar && car->VehicleSFX()) car->VehicleSFX()->RemoveStudioListiner();
    car->StopEngine();
    car->IsPlayerVehicle = false;
  }
  InitializePlayer::Uninitialize();
  for (const Ref<InitializePlayer>& part : InitializeObjects) part->Uninitialize();
}

void PlayerController::EnterInCar(CarController* car) {
  if (!Initialize(car)) return;
  inCar_ = true;
  Common::OnArabaEnterExit.Raise(car);
  car->BindCar();
  ShowInterface();
}

void PlayerController::ExitFromCar() {
  if (!inCar_) return;
  // Cleared before any handler runs, so a nested call to ExitFromCar returns at once.
  inCar_ = false;
  // Uninitialize empties Car(), so the reference is kept for OnExitAction.
  const Ref<CarController> car = Car();
  if (car) car->UnBindCar();
  Uninitialize();
  OnExitAction.Raise(car);
  ShowInterface();
  Common::OnArabaEnterExit.Raise(nullptr);
}

void PlayerController::SetWorldPos(const Object& place) { Owner().SetPose(place.Position(), place.Rotation()); }

void PlayerController::ShowInterface() {
  // With either interface missing, neither is switched.
  if (!CharacterUI || !VehicleUI) return;
  (inCar_ ? CharacterUI : VehicleUI)->SetActive(false);
  (inCar_ ? VehicleUI : CharacterUI)->SetActive(true);
}

}  // namespace Qz
