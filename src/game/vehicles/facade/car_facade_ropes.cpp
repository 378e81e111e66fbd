// The facade's way to the winch and the carry rope.
#include "game/machines/ropes/carry_rope.h"
#include "game/machines/ropes/winch.h"
#include "game/vehicles/facade/car_facade.h"

namespace Qz {

// Flag and winch are both needed: a car may carry a winch that its flag keeps out of use.
void KOV_CarController::Initialize() {
  if (UseVinch && CarVinch) CarVinch->Initialize();
}

void KOV_CarController::UnInitialize() {
  if (UseVinch && CarVinch) CarVinch->UnInitialize();
}

void KOV_CarController::VinchToggle(bool aim) {
  if (UseVinch && CarVinch) CarVinch->ToggleVinch(aim);
}

// Stops at the first failing test, so a car without the flag or the winch reports false, just as
// when no hook was thrown.
bool KOV_CarController::AttachVinch() { return UseVinch && CarVinch && CarVinch->AttachTheVinch(); }

void KOV_CarController::PullWinch(bool pull) {
  if (CarVinch) CarVinch->PullWinch(pull);
}

void KOV_CarController::CarryRopeAttachToPoint(engine::Ref<engine::Object> point) {
  if (CarryRope) CarryRope->AttactToPoint(point);
}

}  // namespace Qz
