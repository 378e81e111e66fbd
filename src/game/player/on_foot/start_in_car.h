// A scene that begins at the wheel: the player's character is seated in the player's car as soon as both are there.
#pragma once

#include "engine/scene/component.h"

/// Seats the local character in the car that the scene's GameController spawned for the player, once.
class StartInCar : public engine::Component {
 private:
  void OnStart() override { StartRoutine(Seat()); }
  engine::Routine Seat();
};
