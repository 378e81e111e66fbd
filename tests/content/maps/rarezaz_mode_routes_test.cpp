// The parkour courses and the trails of Rarezaz keep off the roads that the story jobs send the player along, so that a
// run never crosses a haul and a haul never drives into a ramp.
#include <fmt/format.h>

#include <limits>
#include <map>

#include "content/maps/land/map.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/storage/table.h"
#include "game/world/track_routes.h"

using namespace engine;

namespace {

/// Metres that every start area and checkpoint of a mode keeps from a job's way: more than a start area and a road's
/// width.
constexpr float kApart = 15.f;

struct Leg {
  std::string from, to;
};

/// Each way a job sends the player: from home to every loader station and drop-off point, from each station of a
/// job's cargo to its drop-off point, from home to every spot of a job without cargo, and the scrap job's round, which
/// its crane truck drives from the scrapyard to the field by the mill and back.
std::vector<Leg> JobLegs() {
  const Table missions = Table::Load("missions.json");
  const Table sites = Table::Load("rarezaz.json")["sites"];
  std::vector<Leg> legs{{"CraneTruck", "ScrapField"}, {"ScrapField", "CraneDropOff"}};
  std::map<std::string, std::string> stations;
  for (const Table& station : missions["stations"].Items()) {
    stations[station["type"].String()] = station["spot"].String();
    legs.push_back({"CarStart", station["spot"].String()});
  }
  for (const Table& contact : missions["contacts"].Items()) {
    for (const Table& mission : contact["missions"].Items()) {
      if (!mission.Has("cargo")) {
        const Table site = sites[mission["site"].String()];
        if (site.Has("spots")) {
          for (const std::string& spot : site["spots"].Keys()) legs.push_back({"CarStart", spot});
        }
        continue;
      }
      const std::string dropOff = mission["saveSlot"].String() + "DropOff";
      legs.push_back({"CarStart", dropOff});
      for (const Table& cargo : mission["cargo"].Items()) {
        const auto station = stations.find(cargo["type"].String());
        if (station != stations.end()) legs.push_back({station->second, dropOff});
      }
    }
  }
  return legs;
}

Vec2 Flat(Vec3 at) { return {at.x, at.z}; }

float FromSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float share = glm::dot(along, along) > 0.f ? Clamp01(glm::dot(point - a, along) / glm::dot(along, along)) : 0.f;
  return glm::distance(point, a + along * share);
}

/// The way the guidance arrow leads from one spot to another, as the points it shows in turn.
std::vector<Vec2> Way(TrackRoutes& routes, const Leg& leg) {
  const Vec3 goal = content::rarezaz::Spot(leg.to).position;
  Vec3 at = content::rarezaz::Spot(leg.from).position;
  std::vector<Vec2> way{Flat(at)};
  for (int step = 0; step < 200 && glm::distance(Flat(at), Flat(goal)) > routes.nearGoal; ++step) {
    at = routes.SteerPoint(at, goal);
    way.push_back(Flat(at));
  }
  way.push_back(Flat(goal));
  return way;
}

/// Every start area of a mode and every checkpoint of its course or trail, by a name that says which.
std::vector<std::pair<std::string, Vec2>> ModePlaces() {
  const content::land::Map& map = content::rarezaz::Charted();
  std::vector<std::pair<std::string, Vec2>> places;
  const struct {
    const char* start;
    const char* track;
    int count;
  } modes[] = {{"ParkourPad", "Parkour", 3}, {"TrailStart", "Trail", 4}, {"FlagStart", "FlagTrail", 2}};
  for (const auto& mode : modes) {
    for (int i = 0; i < mode.count; ++i) {
      places.emplace_back(fmt::format("{}{}", mode.start, i),
                          Flat(map.Spot(fmt::format("{}{}", mode.start, i)).position));
      const std::vector<Pose> points = map.Checkpoints(fmt::format("{}{}", mode.track, i));
      for (size_t k = 0; k < points.size(); ++k)
        places.emplace_back(fmt::format("{}{} checkpoint {}", mode.track, i, k), Flat(points[k].position));
    }
  }
  return places;
}

class RarezazModeRoutes : public RarezazTest {
 protected:
  void SetUp() override {
    OpenRarezaz();
    ASSERT_TRUE(TrackRoutes::instance);
  }
};

TEST_F(RarezazModeRoutes, CoursesAndTrailsKeepOffTheJobsWays) {
  const std::vector<std::pair<std::string, Vec2>> places = ModePlaces();
  for (const Leg& leg : JobLegs()) {
    const std::vector<Vec2> way = Way(*TrackRoutes::instance, leg);
    for (const auto& [name, place] : places) {
      float nearest = std::numeric_limits<float>::max();
      for (size_t i = 1; i < way.size(); ++i) nearest = std::min(nearest, FromSegment(place, way[i - 1], way[i]));
      EXPECT_GE(nearest, kApart) << name << " lies " << nearest << " m from the way from " << leg.from << " to "
                                 << leg.to;
    }
  }
}

}  // namespace
