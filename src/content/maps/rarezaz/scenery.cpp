#include "content/maps/rarezaz/scenery.h"

#include "content/maps/land/ground.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/wilds.h"
#include "content/maps/land/works.h"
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
  // The clock pitches the sun about its own x axis; its path keeps the bearing.
  map.AddChild("SunPath", {}, {0, 38, 0}).AddChild("Sun", {}, {33, 0, 0}).Add<Light>(Light::Kind::kSun);
  map.Add<Environment>().haze = {.start = 40.f, .halfDistance = 750.f};
  Terrain& terrain = land::AddTerrain(map, Land());
  land::AddSea(map, terrain);
  land::AddPonds(map, Land(), terrain);
  land::AddHorizon(map);
  land::AddBounds(map, kReach);
  land::AddPlaceMarks(map, Land());
}

void AddNature(Scene& scene) {
  Object& map = MapOf(scene);
  land::AddWilds(map, Land(), *map.Child("Terrain").Get<Terrain>());
  land::AddUndergrowth(map, Land());
}

void AddSettlements(Scene& scene) {
  land::AddWorks(MapOf(scene), Land());
  land::AddRoadMarks(MapOf(scene), Land());
}

}  // namespace content::rarezaz
