/*
 * Keeps the bound vehicle both as given and as a car, and switches the owner on and off with the
 * binding.
 */
#include "game/vehicles/framework/rig/initialize_player.h"

#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

namespace Qz {

engine::Ref<GameController> InitializePlayer::GameController() { return Qz::GameController::Instance; }

void InitializePlayer::OnStart() {
  // A part bound before its start must keep its car and not be switched off here.
  if (initialized_) return;
  if (TargetVehicle) {
    Initialize(TargetVehicle);
  } else {
    Owner().SetActive(false);
  }
}

bool InitializePlayer::Initialize(VehicleController* vehicle) {
  // The call is virtual, so an override lets go of the old car while Car() still returns it.
  if (initialized_) Uninitialize();
  Owner().SetActive(true);
  vehicle_ = vehicle;
  car_ = vehicle_.As<CarController>();
  initialized_ = car_;
  if (!initialized_) engine::LogError("Error initialize player: Car is null");
  return initialized_;
}

void InitializePlayer::Uninitialize() {
  vehicle_ = nullptr;
  car_ = nullptr;
  initialized_ = false;
  Owner().SetActive(false);
}

}  // namespace Qz
