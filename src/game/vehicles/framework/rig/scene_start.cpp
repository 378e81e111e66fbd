/*
 * Places or seats the player once the scene starts, relying on GameController::Instance for the
 * car.
 */
#include "game/vehicles/framework/rig/scene_start.h"

#include "engine/scene/search.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;
using Qz::GameController;

namespace {

constexpr float kEnterDelay = 0.5f;

Ref<Qz::CarController> CarToEnter() {
  const GameController& game = *GameController::Instance;
  // An empty PlayerCar1 is returned when AllCars has nothing either, which is what Enter waits on.
  return game.PlayerCar1 || game.AllCars.empty() ? game.PlayerCar1 : game.AllCars.front();
}

}  // namespace

void ManualCarEnter::OnStart() { StartRoutine(Enter()); }

Routine ManualCarEnter::Enter() {
  co_await Seconds(kEnterDelay);
  // Gathering is tried once, if the delay brought no car; after that the loop waits for one to
  // appear.
  if (!CarToEnter()) GameController::Instance->SetAddedCars();
  while (!CarToEnter()) co_await NextFrame();

  const Qz::CarController& car = *CarToEnter();
  const Ref<Qz::PlayerController> rig = Qz::PlayerController::Instance;
  // Binding a rig already marks the car as the player's vehicle, so the rig must also report that
  // the player is inside.
  const bool seated = car.IsPlayerVehicle && rig && rig->CanExitFromCar();
  if (!seated) car.Owner().GetBelow<KOV_VehicleChanger>(Include::kInactiveToo)->SetEnterCar();
}

void ManualSpawnMainCar::OnStart() {
  GameController& game = *GameController::Instance;
  if (!OnlyTransformation) {
    // The routine belongs to the game controller, not to this component.
    game.StartRoutine(game.SpawnCar(SpawnTrans));
  } else if (game.PlayerCar1) {
    game.PlayerCar1->Owner().SetPose(SpawnTrans->Position(), SpawnTrans->Rotation());
  }
}

void SetCharacterTransforms::OnStart() {
  if (!CharacterTransform) CharacterTransform = FindFirst<CharCont>()->Owner();
  CharacterTransform->SetPose(CharacterStartTrans->Position(), CharacterStartTrans->Rotation());
}
