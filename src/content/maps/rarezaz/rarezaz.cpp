#include "content/maps/rarezaz/rarezaz.h"

#include "content/cameras/driving_cameras.h"
#include "content/characters/walker.h"
#include "content/maps/land/scenery.h"
#include "content/maps/rarezaz/badge_sites.h"
#include "content/maps/rarezaz/customiser_door.h"
#include "content/maps/rarezaz/finished_buildings.h"
#include "content/maps/rarezaz/garage_door.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz/minimap.h"
#include "content/maps/rarezaz/missions.h"
#include "content/maps/rarezaz/mode_sites.h"
#include "content/maps/rarezaz/pickups.h"
#include "content/maps/rarezaz/progress_panel.h"
#include "content/maps/rarezaz/sound_zones.h"
#include "content/maps/rarezaz/story_sites_c.h"
#include "content/maps/rarezaz/towing_sites.h"
#include "content/maps/rarezaz/trailer_bay.h"
#include "content/maps/rarezaz/weather.h"
#include "content/maps/rarezaz/work_sites.h"
#include "content/screens/common/badge_screens.h"
#include "content/screens/common/challenge_list.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/render/camera.h"
#include "game/foundation/layers.h"
#include "game/machines/trailers/kept_hitch.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/world/visibility.h"

namespace content::rarezaz {

using namespace engine;

namespace {

/// Open ground by the gates of the yards where the work is, turned to the way out, with room behind for a trailer.
constexpr const char* kRespawns[] = {"SawmillRespawn", "QuarryRespawn",  "IronYardRespawn",
                                     "FarmRespawn",    "VillageRespawn", "HarbourRespawn"};

/// Its roads end at two stumps with air between them: it is no way across the river.
constexpr std::string_view kBrokenBridge = "BrokenBridge";

/// Parts that came off a car, the pieces of a broken fence and loose loads are small enough to go unmissed beyond
/// these, in metres; the rest is seen as far as the camera sees.
constexpr float kDebrisSeenTo = 150.f, kSplintersSeenTo = 150.f, kCargoSeenTo = 400.f;

void CullSmallThings(Camera& camera) {
  camera.Owner().Add<SetLayerCullDistances>()._distances = {
      {layer::kDebris, kDebrisSeenTo}, {layer::kSplinters, kSplintersSeenTo}, {layer::kCargo, kCargoSeenTo}};
}

/// What stands in Rarezaz. Components are created in the order of these lines.
void Furnish(Scene& scene, const land::Map&) {
  const screens::Stage stage = screens::AddMapStage(scene);
  CullSmallThings(stage.camera);
  characters::AddPlayerOnFoot(scene, Spot("CharacterStart"), stage.camera.Owner(), kWaterLevel);
  cameras::AddMapCamera(scene);
  AddDayAndNight(scene);
  AddBogWeather(scene, stage.camera);
  AddSeaDrift(scene);
  vehicles::AddGameController(
      scene, AddAtSpot(scene, "StartPoint", "CarStart", {0, 0.5f, 0}).SetTag(Qz::GameController::kRespawnTag));
  AddAtSpot(scene, "RescueStation", "RescueStation", {0, 0.5f, 0}).SetTag("ResqueStation");
  // With no goal to lead to, a rescue takes a car to the nearest of these, and the boat back to its mooring.
  for (const char* place : kRespawns)
    AddAtSpot(scene, place, place, {0, 0.5f, 0}).SetTag(Qz::GameController::kRespawnTag);
  AddAtSpot(scene, "BoatMooring", "Boat").SetTag(Qz::GameController::kAfloatRespawnTag);
  vehicles::Motorbike().build(AddAtSpot(scene, "Motorbike", "Motorbike"));
  vehicles::BedTrailer().build(AddAtSpot(scene, "Trailer", "BedTrailer").Add<KeptHitch>().Owner());
  AddTowingSites(scene);
  AddTrailerBay(scene);
  AddWorkSites(scene);
  AddFarmLoaderTrailer(scene);
  AddMissions(scene, stage);
  AddFinishedBuildings(scene);
  AddSoundZones(scene);
  AddMiniMap(scene);
  AddBadgeSites(scene);
  screens::AddBadgePopups(scene, stage.rewardNotice);
  screens::AddScoreTable(scene);
  screens::AddChallengeList(scene);
  AddProgressPanel(scene);
  AddPickups(scene);
  AddGarageDoor(scene);
  AddCustomiserDoor(scene);
  AddModeSites(scene);
}

}  // namespace

SceneBuild Build(Scene& scene) { return land::BuildMap(scene, kPlan, Furnish, {kBrokenBridge}); }

}  // namespace content::rarezaz
