/*
 * Builds the testbed scene by handing the shared land builder a plan and a furnishing callback,
 * which adds the stage, the player on foot, the map camera and the game controller.
 */
#include "content/maps/testbed/testbed.h"

#include "content/cameras/driving_cameras.h"
#include "content/characters/walker.h"
#include "content/maps/land/map.h"
#include "content/maps/land/scenery.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "engine/render/camera.h"
#include "game/vehicles/framework/game_controller.h"

namespace content::testbed {

using namespace engine;

namespace {

/// The player on foot in the yard, beside the selected car.
void Furnish(Scene& scene, const land::Map& map) {
  // Has to come first, because the player on foot is given the camera of this stage.
  const screens::Stage stage = screens::AddMapStage(scene);
  characters::AddPlayerOnFoot(scene, map.Spot("CharacterStart"), stage.camera.Owner(), land::kWaterLevel);
  cameras::AddMapCamera(scene);
  vehicles::AddGameController(
      scene, map.AddAtSpot(scene, "StartPoint", "CarStart", {0, 0.5f, 0}).SetTag(Qz::GameController::kRespawnTag));
}

}  // namespace

SceneBuild Build(Scene& scene) { return land::BuildMap(scene, kPlan, Furnish); }

}  // namespace content::testbed
