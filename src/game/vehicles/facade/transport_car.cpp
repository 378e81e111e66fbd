/*
 * Moves the player's car to this object and back to the pose it left, and does nothing while there
 * is no player car.
 */
#include "game/vehicles/facade/transport_car.h"

#include "game/player/hud/press_button.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

void TransportCar::Transport(bool value) {
  if (!Qz::GameController::Instance || !Qz::GameController::Instance->PlayerCar1) return;
  engine::Object& car = Qz::GameController::Instance->PlayerCar1->Owner();
  if (value) {
    if (Qz::KOV_Handbrake::instance) Qz::KOV_Handbrake::instance->SetManualHandbrake();
    // Must be saved before the move, or the way back would lead here.
    last_ = {car.Position(), car.Rotation()};
    car.SetPose(Owner().Position(), Owner().Rotation());
  } else if (last_) {
    car.SetPose(last_->position, last_->rotation);
  }
}
