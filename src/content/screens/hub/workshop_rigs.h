// The test rigs on the workshop's stand: the flex pads, the dyno's rolling road, and the managers that run them.
#pragma once

#include "engine/scene/scenes.h"

class QuorrinManager;
class QuorrinCarManager;
class QuorrCarAccelerator;
class SuspTestManager;

namespace content::screens {

struct WorkshopRigs {
  QuorrinManager& manager;
  QuorrinCarManager& cars;
  QuorrCarAccelerator& dyno;  ///< On its object, hidden until a run is bought.
  SuspTestManager& flex;      ///< The same, until the flex test.
};

/// The rigs around `spawnPoint`, where the car stands at rest: flex pads under the wheels, a belt that the car runs on
/// during a dyno run. Both are sunk into the stand, flush with its top, so the car stands on them without a jump.
WorkshopRigs AddWorkshopRigs(engine::Scene& scene, engine::Object& spawnPoint);

}  // namespace content::screens

class MenuActiver;

namespace content::screens {

/// The Garage's tool "OpenWorkshop" and its screen: the panels `Main`, `DynoTest` and `FlexTest`, and the paint
/// editor's screen as the fourth, `DecalUI`. Leaving the screen ends a test and puts the car back.
void AddWorkshopScreen(MenuActiver& menus, engine::Object& column, const WorkshopRigs& rigs);

}  // namespace content::screens
