/*
 * Answers each question of place from the one map that land::Map makes of kPlan, so heights,
 * yards, spots and waypoints agree.
 */
#include "content/maps/rarezaz/layout.h"

#include "content/maps/land/map.h"

namespace content::rarezaz {

using namespace engine;

// The header repeats these two numbers rather than include the land map; the build stops if either
// drifts.
static_assert(kWaterLevel == land::kWaterLevel);
static_assert(kReach == land::kDefaultReach, "its plan sets no reach of its own");

const land::Map& Charted() { return land::Map::Of(kPlan); }

const land::Landscape& Land() { return Charted().Land(); }

float GroundHeight(Vec2 place) { return Charted().GroundHeight(place); }

Vec3 OnGround(Vec3 point) { return Charted().OnGround(point); }

// Copied into this namespace's own Yard, which lets the header only forward-declare the land
// types.
Yard Site(std::string_view name) {
  const land::Yard yard = Charted().Site(name);
  return {yard.centre, yard.size};
}

Pose Spot(std::string_view name) { return Charted().Spot(name); }

Object& AddAtSpot(Scene& scene, std::string name, std::string_view spot, Vec3 offset) {
  return Charted().AddAtSpot(scene, std::move(name), spot, offset);
}

std::vector<Vec3> Waypoints(std::string_view name) { return Charted().Waypoints(name); }

}  // namespace content::rarezaz
