#include "content/maps/rarezaz/rarezaz.h"

#include "content/cameras/driving_cameras.h"
#include "content/characters/walker.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz/missions.h"
#include "content/maps/rarezaz/scenery.h"
#include "content/maps/rarezaz/towing_sites.h"
#include "content/maps/rarezaz/work_sites.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/render/camera.h"

namespace content::rarezaz {

using namespace engine;

SceneBuild Build(Scene& scene) {
  Land();
  co_yield 0.2f;
  AddLand(scene);
  co_yield 0.4f;
  AddNature(scene);
  co_yield 0.55f;
  AddSettlements(scene);
  co_yield 0.7f;

  // Components are created in the order of these lines.
  const screens::Stage stage = screens::AddMapStage(scene);
  characters::AddPlayerOnFoot(scene, Spot("CharacterStart"), stage.camera.Owner(), kWaterLevel);
  cameras::AddMapCamera(scene);
  vehicles::AddGameController(scene, AddAtSpot(scene, "StartPoint", "CarStart", {0, 0.5f, 0}).SetTag("Respawn"));
  AddAtSpot(scene, "RescueStation", "RescueStation", {0, 0.5f, 0}).SetTag("ResqueStation");
  vehicles::Motorbike().build(AddAtSpot(scene, "Motorbike", "Motorbike"));
  vehicles::BedTrailer().build(AddAtSpot(scene, "Trailer", "BedTrailer"));
  AddTowingSites(scene);
  AddWorkSites(scene);
  AddMissions(scene, stage);
}

}  // namespace content::rarezaz
