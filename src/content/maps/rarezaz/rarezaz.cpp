#include "content/maps/rarezaz/rarezaz.h"

#include "content/cameras/driving_cameras.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz/scenery.h"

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
  cameras::AddMapCamera(scene);
  AddAtSpot(scene, "StartPoint", "CarStart", {0, 0.5f, 0}).SetTag("Respawn");
  AddAtSpot(scene, "RescueStation", "RescueStation", {0, 0.5f, 0}).SetTag("ResqueStation");
}

}  // namespace content::rarezaz
