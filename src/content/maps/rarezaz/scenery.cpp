#include "content/maps/rarezaz/scenery.h"

#include "content/maps/land/ground.h"
#include "content/maps/land/landscape.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"

namespace content::rarezaz {

using namespace engine;

void AddLand(Scene& scene) {
  Object& map = scene.Add("Map");
  map.AddChild("Sun", {}, {33, 38, 0}).Add<Light>(Light::Kind::kSun);
  map.Add<Environment>();
  land::AddSea(map, land::AddTerrain(map, Land()));
  land::AddBounds(map, kReach);
  land::AddPlaceMarks(map, Land());
}

void AddNature(Scene&) {}

void AddSettlements(Scene&) {}

}  // namespace content::rarezaz
