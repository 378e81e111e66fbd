/*
 * Waits for the local character and then for the player's own car, and hands over to the car's
 * seat, which does the seating through SetCharInCar. A car without a seat is left as it is.
 */
#include "game/player/on_foot/start_in_car.h"

#include "game/player/on_foot/character_lookup.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

Routine StartInCar::Seat() {
  co_await UntilLocalCharacter();
  while (!Qz::GameController::Instance || !Qz::GameController::Instance->OwnCar) co_await NextFrame();
  // The car's seat finds its character in its own start.
  co_await NextFrame();
  // Read again after the wait, since the car may have gone in that frame.
  const Ref<Qz::CarController> car = Qz::GameController::Instance->OwnCar;
  if (!car) co_return;
  if (const Ref<KOV_VehicleChangeControl> seat = car->Owner().GetBelow<KOV_VehicleChangeControl>())
    seat->SetCharInCar();
}
