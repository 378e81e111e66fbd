#pragma once

#include "engine/scene/component.h"

/// Sets down, where it stands, the trailer that the player chose in the market.
class TrailerSpawner : public engine::Component {
 private:
  void OnStart() override { StartRoutine(Spawn()); }
  engine::Routine Spawn();
};
