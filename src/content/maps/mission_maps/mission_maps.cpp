#include "content/maps/mission_maps/mission_maps.h"

#include "content/cameras/driving_cameras.h"
#include "content/characters/walker.h"
#include "content/maps/land/map.h"
#include "content/maps/land/scenery.h"
#include "content/maps/mission_maps/levels.h"
#include "content/maps/mission_maps/mission_screens.h"
#include "content/screens/phone/mission_screens.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "content/vehicles/machines/rope_points.h"
#include "engine/render/camera.h"
#include "game/missions/modes/mission_maps.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/start_in_car.h"
#include "game/vehicles/framework/game_controller.h"

namespace content::mission_maps {

using namespace engine;

namespace {

/// Components are created in the order of these lines: the selector before the game, so that the car is spawned at
/// the chosen map's start and the chosen mission is shown before the cars are gathered.
void Furnish(Scene& scene, const land::Map& map) {
  const screens::Stage stage = screens::AddModeStage(scene);
  CharCont& character =
      characters::AddPlayerOnFoot(scene, map.Spot("CharacterStart"), stage.camera.Owner(), land::kWaterLevel);
  cameras::AddMapCamera(scene);
  screens::AddGuidanceArrow(stage.camera.Owner(), scene, character.Owner());
  vehicles::AddRopeOffers(scene);
  AddCheckpoint(scene);

  Object& start = map.AddAtSpot(scene, "StartPoint", "Map0Start", {0, 0.5f, 0});
  start.SetTag(Qz::GameController::kRespawnTag);
  auto& selector = scene.Add("MissionLevelSelector").Add<MissonLevelSelector>();
  selector.PlayerStart = start;
  const MissionHud hud = AddMissionHud(scene);
  PassedFailedManager& results = AddResultPanels(scene, selector);
  AddMaps(scene, map, selector, results, hud);

  vehicles::AddGameController(scene, start);
  scene.Add("StartInCar").Add<StartInCar>();
}

}  // namespace

SceneBuild Build(Scene& scene) { return land::BuildMap(scene, kPlan, Furnish); }

}  // namespace content::mission_maps
