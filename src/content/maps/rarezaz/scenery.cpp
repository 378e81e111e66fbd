#include "content/maps/rarezaz/scenery.h"

#include "content/maps/land/ground.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/wilds.h"
#include "content/maps/land/works.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "game/world/track_routes.h"

namespace content::rarezaz {

using namespace engine;

namespace {

constexpr const char* kMapName = "Map";

Object& MapOf(Scene& scene) { return **std::ranges::find(scene.Roots(), kMapName, &Object::Name); }

/// Its roads end at two stumps with air between them: it is no way across the river.
constexpr std::string_view kBrokenBridge = "BrokenBridge";

/// A trail that is steep or bumpy is taken only where it saves this many times its length.
constexpr float kRoughness = 3.f;
constexpr float kSteepGrade = 0.12f;

bool IsRough(const land::Road& road) { return road.grade > kSteepGrade || road.bumps > 0.f || road.ramp; }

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
  land::AddBreakables(MapOf(scene), Land());
  land::AddRoadMarks(MapOf(scene), Land());
}

void AddRoutes(Scene& scene) {
  TrackRoutes& routes = MapOf(scene).AddChild("TrackRoutes").Add<TrackRoutes>();
  for (const land::Road& road : Land().plan.roads) {
    if (road.surface == land::Surface::kBallast) continue;  // The railway is no road.
    std::vector<Vec3> points;
    for (const Vec2& place : road.waypoints) points.push_back(Land().OnGround(place));
    routes.AddRoad(points, road.width, IsRough(road) ? kRoughness : 1.f);
  }
  for (const land::Site& site : Land().plan.sites) {
    if (site.name != kBrokenBridge) routes.AddYard(site.centre, site.size);
  }
}

}  // namespace content::rarezaz
