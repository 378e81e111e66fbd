/*
 * Acts on two room buttons: one leaves the room, the other sets the handbrake and lifts the player
 * car's control block, skipping whichever of those two is absent.
 */
#include "game/online/room_controls.h"

#include "engine/net/net.h"
#include "game/player/hud/press_button.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

void LeaveRoomController::LeaveRoom() { Net::LeaveRoom(); }

void OnlineArabaDurdurucu::ArabayiDurdur() {
  if (Qz::KOV_Handbrake::instance) Qz::KOV_Handbrake::instance->SetManualHandbrake(true);
  const Qz::GameController* game = Qz::GameController::Instance;
  if (game && game->PlayerCar1) game->PlayerCar1->BlockControl = false;
}
