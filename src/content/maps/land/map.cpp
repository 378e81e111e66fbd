/*
 * Keeps one worked-out map per plan file and answers lookups by name with world positions and
 * poses. Building a Map works out the land first and then tests it against the rules, so a
 * finished Map has passed them. A rule is a function that returns words for the first thing that
 * breaks it, or nothing, and BrokenRule runs them in turn. Unknown names and broken rules both end
 * in a Reject on the plan's table.
 */
#include "content/maps/land/map.h"

#include <map>
#include <memory>

#include "content/maps/land/ground.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"

namespace content::land {

using namespace engine;

namespace {

constexpr float kGroundFloor = 0.f;    ///< Nothing is built under this height.
constexpr float kHighestSea = 20.f;    ///< The sea's surface stays below it.
constexpr float kWallHeadroom = 50.f;  ///< Metres between the highest ground inside the walls and their top.
constexpr float kInsideWalls = 10.f;   ///< The least distance, in metres, from anything named to the walls.

// The one rule that does not depend on a plan, so it is checked when compiling.
static_assert(kWaterLevel < kHighestSea);

// Gives the first item of that name, or null. The pointer leads into `items`, so it holds only
// while that vector is alive and unchanged.
template <class T>
const T* Named(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? nullptr : &*found;
}

std::string Said(Vec2 place) { return fmt::format("({:.0f}, {:.0f})", place.x, place.y); }

std::optional<std::string> GroundBelowFloor(const Landscape& land) {
  const Grid<float>& heights = land.relief.Heights();
  // The bound is inclusive because a grid has one more corner than cells along each side.
  for (int z = 0; z <= heights.Cells(); ++z) {
    for (int x = 0; x <= heights.Cells(); ++x) {
      // Ground at exactly the floor's height breaks the rule too.
      if (heights.At(x, z) <= kGroundFloor) {
        return fmt::format("the ground at {} lies at y {:.1f}, not above {}", Said(heights.PlaceOf(x, z)),
                           heights.At(x, z), kGroundFloor);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> WallsDontHold(const Landscape& land) {
  const float reach = land.plan.reach;
  if (reach + kBoundsThickness > kMapSize * 0.5f) {
    return fmt::format("its reach of {} m puts the walls beyond the ground, which ends {} m out", reach,
                       kMapSize * 0.5f);
  }
  const Grid<float>& heights = land.relief.Heights();
  for (int z = 0; z <= heights.Cells(); ++z) {
    for (int x = 0; x <= heights.Cells(); ++x) {
      const Vec2 place = heights.PlaceOf(x, z);
      // The walls form a square, so the larger of the two coordinates decides whether a corner of
      // the grid is within them. Higher ground outside is allowed.
      if (std::max(std::abs(place.x), std::abs(place.y)) > reach) continue;
      // With the top at 450 and 50 m of headroom, ground up to y 400 passes.
      if (heights.At(x, z) + kWallHeadroom > kBoundsTop) {
        return fmt::format("the ground at {} rises to y {:.0f}, too near the top of the walls", Said(place),
                           heights.At(x, z));
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> OutsideWalls(const Plan& plan) {
  const float inside = plan.reach - kInsideWalls;
  const auto beyond = [&](Vec2 place) { return std::max(std::abs(place.x), std::abs(place.y)) > inside; };
  const auto complain = [&](std::string_view what, std::string_view name, Vec2 place) {
    return fmt::format("{} {} reaches {}, within {} m of the walls or beyond", what, name, Said(place), kInsideWalls);
  };
  for (const Site& site : plan.sites) {
    // Two opposite corners are enough: between them they hold the least and greatest x and z of a
    // site that is square to the map.
    for (Vec2 corner : {site.centre - site.size * 0.5f, site.centre + site.size * 0.5f}) {
      if (beyond(corner)) return complain("the site", site.name, corner);
    }
    for (const Placement& spot : site.spots) {
      if (beyond(spot.place)) return complain("the spot", spot.name, spot.place);
    }
  }
  for (const Placement& place : plan.places) {
    if (beyond(place.place)) return complain("the place", place.name, place.place);
  }
  for (const Road& road : plan.roads) {
    // This tests the points of the centre line, so a road's edge may come closer to the walls by
    // half its width.
    for (Vec2 point : road.centre) {
      if (beyond(point)) return complain("the road", road.name, point);
    }
  }
  for (const Track& track : plan.tracks) {
    for (Vec2 point : track.points) {
      if (beyond(point)) return complain("the track", track.name, point);
    }
  }
  return std::nullopt;
}

}  // namespace

const Map& Map::Of(const std::string& file) {
  static std::map<std::string, std::unique_ptr<const Map>, std::less<>> made;
  // Looking up a new file adds an empty entry, filled on the next line. If making the map throws,
  // the entry stays empty and a later call tries again. The returned reference stays valid because
  // entries are not removed.
  std::unique_ptr<const Map>& map = made[file];
  if (!map) map = std::make_unique<const Map>(Plan::Load(file));
  return *map;
}

Map::Map(Plan plan) : land_(std::move(plan)) {
  // The table is loaded again here just to have something to reject, as the plan keeps only the
  // file's name.
  if (const std::optional<std::string> broken = BrokenRule(land_)) Table::Load(land_.plan.file).Reject(*broken);
}

void Map::RejectUnknown(std::string_view name) const {
  Table::Load(land_.plan.file).Reject(fmt::format("no place is named {}", name));
}

Yard Map::Site(std::string_view name) const {
  // The type needs its namespace here, because inside Map the plain name means this method.
  const land::Site* site = Named(land_.plan.sites, name);
  if (!site) RejectUnknown(name);
  return {AtHeight(site->centre, site->height), site->size};
}

Pose Map::Spot(std::string_view name) const {
  // Spots of sites are searched before the plan's own places, in the plan's order, so the first
  // match wins if a name occurs twice.
  for (const land::Site& site : land_.plan.sites) {
    if (const Placement* spot = Named(site.spots, name)) return land_.PoseOf(*spot);
  }
  if (const Placement* place = Named(land_.plan.places, name)) return land_.PoseOf(*place);
  RejectUnknown(name);
}

Object& Map::AddAtSpot(Scene& scene, std::string name, std::string_view spot, Vec3 offset) const {
  const Pose pose = Spot(spot);
  // The offset turns with the spot: at a yaw of 90 an offset of 2 along z lands 2 m towards +x.
  return scene.Add(std::move(name), pose.position + pose.rotation * offset, ToEuler(pose.rotation));
}

std::vector<Vec3> Map::Waypoints(std::string_view name) const {
  const Road* road = Named(land_.plan.roads, name);
  if (!road) RejectUnknown(name);
  std::vector<Vec3> waypoints;
  for (Vec2 place : road->waypoints) waypoints.push_back(land_.OnGround(place));
  return waypoints;
}

std::vector<Pose> Map::Checkpoints(std::string_view name) const {
  const Track* track = Named(land_.plan.tracks, name);
  if (!track) RejectUnknown(name);
  std::vector<Pose> checkpoints;
  const Line& points = track->points;
  for (size_t i = 0; i < points.size(); ++i) {
    // The last point has no next one, so it takes the way from the one before; this needs at least
    // two points, which ReadLine ensures. Points (0, 0), (10, 0), (10, 10) give yaws 90, 0, 0.
    const Vec2 way = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
    checkpoints.push_back({land_.OnGround(points[i]), Euler(0, YawOf(way), 0)});
  }
  return checkpoints;
}

// The order decides which fault is reported when a plan has several: floor, then walls, then named
// places.
std::optional<std::string> BrokenRule(const Landscape& land) {
  if (auto broken = GroundBelowFloor(land)) return broken;
  if (auto broken = WallsDontHold(land)) return broken;
  return OutsideWalls(land.plan);
}

}  // namespace content::land
