#include "content/maps/rarezaz/scenery.h"

#include "content/maps/land/ground.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/wilds.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"

namespace content::rarezaz {

using namespace engine;

namespace {

constexpr const char* kMapName = "Map";

Object& MapOf(Scene& scene) { return **std::ranges::find(scene.Roots(), kMapName, &Object::Name); }

}  // namespace

void AddLand(Scene& scene) {
  Object& map = scene.Add(kMapName);
  map.AddChild("Sun", {}, {33, 38, 0}).Add<Light>(Light::Kind::kSun);
  map.Add<Environment>();
  land::AddSea(map, land::AddTerrain(map, Land()));
  land::AddBounds(map, kReach);
  land::AddPlaceMarks(map, Land());
}

void AddNature(Scene& scene) {
  Object& map = MapOf(scene);
  land::AddWilds(map, Land(), *map.Child("Terrain").Get<Terrain>());
  land::AddUndergrowth(map, Land());
}

void AddSettlements(Scene&) {}

}  // namespace content::rarezaz
