// The roads of Rarezaz as the guidance arrow follows them: from the home yard to every job's yards.
#include <fmt/format.h>

#include <array>
#include <optional>

#include "content/catalogue.h"
#include "content/maps/land/map.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "game/world/track_routes.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class RarezazRoutes : public RarezazTest {
 protected:
  void SetUp() override {
    OpenRarezaz();
    ASSERT_TRUE(TrackRoutes::instance);
  }
};

/// Where the jobs send the player: every loader station, every job's drop-off point, and the harbour's.
std::vector<std::string> Goals() {
  const Table missions = Table::Load("missions.json");
  std::vector<std::string> spots;
  for (const Table& station : missions["stations"].Items()) spots.push_back(station["spot"].String());
  for (const Table& contact : missions["contacts"].Items()) {
    for (const Table& mission : contact["missions"].Items()) {
      // A job without cargo has no drop-off point.
      if (mission.Has("cargo")) spots.push_back(mission["saveSlot"].String() + "DropOff");
    }
  }
  spots.emplace_back("PalletDropOff");
  return spots;
}

float Across(Vec3 a, Vec3 b) { return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z}); }

TEST_F(RarezazRoutes, FromHomeTheArrowLeadsAlongTheRoadsToEveryStationAndDropOff) {
  TrackRoutes& routes = *TrackRoutes::instance;
  const Vec3 home = content::rarezaz::Spot("CarStart").position;
  for (const std::string& spot : Goals()) {
    const Vec3 goal = content::rarezaz::Spot(spot).position;
    EXPECT_LT(routes.OffRoad(goal), routes.nearGoal) << spot << " is far from any road";
    EXPECT_LT(routes.AlongRoads(home, goal), TrackRoutes::kNoWay) << spot << " is not joined to home";
    // Follow the arrow as a player would, from each point it shows to the next, until the goal is in reach.
    Vec3 at = home;
    float driven = 0.f;
    for (int step = 0; step < 200 && Across(at, goal) > routes.nearGoal; ++step) {
      const Vec3 steer = routes.SteerPoint(at, goal);
      ASSERT_LT(routes.OffRoad(steer), 0.5f) << spot << ": led off the road at " << steer.x << " " << steer.z;
      driven += Across(at, steer);
      at = steer;
    }
    EXPECT_LE(Across(at, goal), routes.nearGoal) << spot << " is not reached";
    fmt::print("home to {}: {:.0f} m along the roads, {:.0f} m straight\n", spot, driven + Across(at, goal),
               Across(home, goal));
  }
}

// Where a driver who missed the timber bridge ends up, on the river's west bank beside it, the arrow leads back onto
// the forest track on that side and over the bridge, never straight across the water.
TEST_F(RarezazRoutes, BesideTheTimberBridgeTheWayOnIsOverIt) {
  constexpr float kRiverHere = -188.f, kBridgeZ = 146.f, kDeckHalfWidth = 5.f;
  TrackRoutes& routes = *TrackRoutes::instance;
  const Vec3 goal = content::rarezaz::Waypoints("ForestTrack").back();
  for (const Vec3& start : {Vec3{-199, 12, 168}, Vec3{-199, 12, 126}, Vec3{-197, 12, 152}}) {
    Vec3 at = start;
    for (int step = 0; step < 20 && Across(at, goal) > routes.nearGoal; ++step) {
      const Vec3 steer = routes.SteerPoint(at, goal);
      const bool crosses = (at.x - kRiverHere) * (steer.x - kRiverHere) < 0.f;
      const bool onDeck = std::abs(at.z - kBridgeZ) < kDeckHalfWidth && std::abs(steer.z - kBridgeZ) < kDeckHalfWidth;
      ASSERT_FALSE(crosses && !onDeck) << "from " << start.x << " " << start.z << ", led across the river from " << at.x
                                       << " " << at.z << " to " << steer.x << " " << steer.z;
      at = steer;
    }
  }
}

TEST_F(RarezazRoutes, TheBrokenBridgeJoinsNothing) {
  // Its two stumps stand 44 m apart; the way between the roads that end at them goes round by the ford.
  const Vec3 west = content::rarezaz::Waypoints("WestRoad").front(),
             coast = content::rarezaz::Waypoints("CoastRoad").front();
  EXPECT_GT(TrackRoutes::instance->AlongRoads(west, coast), 4 * Across(west, coast));
}

// A driver who left the roads anywhere along the river, on either bank, and follows the arrow to a job on either side
// of it: neither the arrow's way nor the minimap's line runs through the water but where a road crosses it.
TEST_F(RarezazRoutes, AlongTheWholeRiverTheWayKeepsOutOfTheWaterButOnABridgeOrFord) {
  constexpr float kEvery = 20.f, kDeep = 0.5f, kOffRoad = 12.f;
  constexpr float kOffsets[] = {14.f, 24.f, 40.f};
  const char* const goals[] = {"LogStation", "StoneMineDropOff", "CarStart", "SandDropOff"};
  TrackRoutes& routes = *TrackRoutes::instance;
  const auto onRoad = [&](Vec3 place) { return routes.OffRoad(place) < 5.f; };
  const auto wet = [](Vec3 place) {
    return content::rarezaz::GroundHeight({place.x, place.z}) < content::rarezaz::kWaterLevel - kDeep;
  };
  // The first point of the leg from a to b that lies in deep water off the roads, or none.
  const auto drowned = [&](Vec3 a, Vec3 b) -> std::optional<Vec3> {
    const int steps = std::max(1, int(Across(a, b)));
    for (int i = 1; i <= steps; ++i) {
      const Vec3 place = Lerp(a, b, float(i) / float(steps));
      if (wet(place) && !onRoad(place)) return place;
    }
    return std::nullopt;
  };
  const std::vector<Vec2>& river = content::rarezaz::Charted().Planned().river;
  int tried = 0;
  std::array<Vec3, 64> line;
  std::vector<std::string> faults;
  for (size_t i = 1; i < river.size(); ++i) {
    const Vec2 along = river[i] - river[i - 1];
    const Vec2 across = Vec2{-along.y, along.x} / std::max(glm::length(along), 1e-3f);
    for (float t = 0.f; t < glm::length(along); t += kEvery) {
      const Vec2 middle = river[i - 1] + along * (t / glm::length(along));
      for (const float offset : kOffsets) {
        for (const float side : {-1.f, 1.f}) {
          const Vec3 start =
              content::rarezaz::OnGround(Vec3{middle.x, 0, middle.y} + Vec3{across.x, 0, across.y} * (offset * side));
          if (wet(start) || routes.OffRoad(start) < kOffRoad) continue;
          ++tried;
          for (const char* spot : goals) {
            const Vec3 goal = content::rarezaz::Spot(spot).position;
            const std::string from = fmt::format("from {:.0f} {:.0f} to {}", start.x, start.z, spot);
            const int count = routes.Route(start, goal, line);
            for (int p = 1; p < count; ++p) {
              const auto in = drowned(line[size_t(p - 1)], line[size_t(p)]);
              if (in)
                faults.push_back(
                    fmt::format("{}, the line runs through the water at {:.0f} {:.0f}", from, in->x, in->z));
            }
            Vec3 at = start;
            for (int step = 0; step < 80 && Across(at, goal) > routes.nearGoal; ++step) {
              const Vec3 steer = routes.SteerPoint(at, goal);
              const auto in = drowned(at, steer);
              if (in) {
                faults.push_back(
                    fmt::format("{}, the arrow leads into the water at {:.0f} {:.0f}", from, in->x, in->z));
                break;
              }
              at = steer;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(tried, 40);
  EXPECT_TRUE(faults.empty()) << faults.size() << " ways through the water; the first "
                              << (faults.empty() ? "" : faults.front());
}

}  // namespace
