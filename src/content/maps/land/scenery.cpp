/*
 * Builds a map's scene in steps from its plan. BuildMap is a coroutine that yields the share done
 * between the steps. AddLand must come first: it makes the root object, which the other steps find
 * by name, and the terrain, which AddNature passes on to the wilds. AddRoutes then turns the
 * plan's roads, yards and river into one network, and `furnish` runs last, on the finished land.
 */
#include "content/maps/land/scenery.h"

#include "content/maps/land/ground.h"
#include "content/maps/land/map.h"
#include "content/maps/land/wilds.h"
#include "content/maps/land/works.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "game/world/track_routes.h"

namespace content::land {

using namespace engine;

namespace {

constexpr const char* kMapName = "Map";

/// A trail that is steep or bumpy is taken only where it saves this many times its length.
constexpr float kRoughness = 3.f;
constexpr float kSteepGrade = 0.12f;

// One reason is enough; a grade of exactly kSteepGrade does not count as steep.
bool IsRough(const Road& road) { return road.grade > kSteepGrade || road.bumps > 0.f || road.ramp; }

}  // namespace

Object& MapObject(Scene& scene) { return **std::ranges::find(scene.Roots(), kMapName, &Object::Name); }

void AddLand(Scene& scene, const Map& map) {
  Object& root = scene.Add(kMapName);
  // The clock pitches the sun about its own x axis; its path keeps the bearing.
  root.AddChild("SunPath", {}, {0, 38, 0}).AddChild("Sun", {}, {33, 0, 0}).Add<Light>(Light::Kind::kSun);
  root.Add<Environment>().haze = {.start = 40.f, .halfDistance = 750.f};
  Terrain& terrain = AddTerrain(root, map.Land());
  AddSea(root, terrain);
  AddPonds(root, map.Land(), terrain);
  AddHorizon(root);
  AddBounds(root, map.Planned().reach);
  AddPlaceMarks(root, map.Land());
}

void AddNature(Scene& scene, const Map& map) {
  Object& root = MapObject(scene);
  AddWilds(root, map.Land(), *root.Child("Terrain").Get<Terrain>());
  AddUndergrowth(root, map.Land());
}

void AddSettlements(Scene& scene, const Map& map) {
  Object& root = MapObject(scene);
  AddWorks(root, map.Land());
  AddBreakables(root, map.Land());
  AddRoadMarks(root, map.Land());
}

void AddRoutes(Scene& scene, const Map& map, std::span<const std::string_view> noWays) {
  TrackRoutes& routes = MapObject(scene).AddChild("TrackRoutes").Add<TrackRoutes>();
  for (const Road& road : map.Planned().roads) {
    if (road.surface == Surface::kBallast) continue;  // The railway is no road.
    std::vector<Vec3> points;
    // Waypoints are flat, so each is set on the ground to give the route its heights.
    for (const Vec2& place : road.waypoints) points.push_back(map.Land().OnGround(place));
    routes.AddRoad(points, road.width, IsRough(road) ? kRoughness : 1.f);
  }
  for (const Site& site : map.Planned().sites) {
    // Names are compared exactly; one that matches no site has no effect.
    if (std::ranges::find(noWays, site.name) == noWays.end()) routes.AddYard(site.centre, site.size);
  }
  constexpr float kBankNoise = 2.f;  // The banks wander by up to that much.
  if (!map.Planned().river.empty()) routes.AddRiver(map.Planned().river, kRiverHalfWidth + kBankNoise);
}

// The plan, `furnish` and the list are taken by value, as they must last while the coroutine is
// suspended. The scene and the characters behind `noWays` are only referred to, and must outlive
// it.
SceneBuild BuildMap(Scene& scene, std::string plan, Furnish furnish, std::vector<std::string_view> noWays) {
  const Map& map = Map::Of(plan);
  co_yield 0.2f;
  AddLand(scene, map);
  co_yield 0.4f;
  AddNature(scene, map);
  co_yield 0.55f;
  AddSettlements(scene, map);
  AddRoutes(scene, map, noWays);
  co_yield 0.7f;
  furnish(scene, map);
}

}  // namespace content::land
