#include "game/world/track_routes.h"

#include <array>
#include <cmath>

#include "engine/scene/template.h"
#include "game/missions/hud/guidance_arrow.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Flat ground with a river along x = 50. The west road runs north up to the bridge, whose end stops 3 m short of it;
/// the bridge crosses to the middle of the east road, which runs south. A spur ends 20 m short of the west road.
class TrackRoutesTest : public EngineTest {
 protected:
  TrackRoutesTest() {
    Build("Routes", [this](Object& root) {
      routes = root.Add<TrackRoutes>();
      routes->AddRoad(std::vector<Vec3>{{0, 0, -100}, {0, 0, 0}, {0, 0, 60}}, 8.f);
      routes->AddRoad(std::vector<Vec3>{{3, 0, 60}, {100, 0, 60}}, 8.f);
      routes->AddRoad(std::vector<Vec3>{{100, 0, 120}, {100, 0, 0}}, 8.f);
      routes->AddRoad(std::vector<Vec3>{{-20, 0, -40}, {-80, 0, -40}}, 6.f);
    });
    RunFrames(1);
  }

  Ref<TrackRoutes> routes;
};

void ExpectNear(Vec3 found, Vec3 expected, const char* what) {
  EXPECT_LT(glm::distance(found, expected), 0.01f)
      << what << ": found " << found.x << " " << found.z << ", expected " << expected.x << " " << expected.z;
}

TEST_F(TrackRoutesTest, TheWayGoesRoundByTheBridgeAndTurnsBeforeEachJunction) {
  const Vec3 goal{100, 0, 0};
  const struct {
    const char* what;
    Vec3 from, steer;
  } cases[] = {
      {"at the start, up the west road, not across the river", {0, 0, 0}, {0, 0, 30}},
      {"15 m before the bridge, already onto it", {0, 0, 45}, {15, 0, 60}},
      {"on the bridge", {20, 0, 60}, {50, 0, 60}},
      {"15 m before the east road, already down it", {85, 0, 60}, {100, 0, 45}},
      {"10 m off the road, 20 m along it", {-10, 0, 0}, {0, 0, 20}},
      {"far off the road, back onto it first", {-60, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) ExpectNear(routes->SteerPoint(c.from, goal), c.steer, c.what);
  EXPECT_NEAR(routes->WayLength({0, 0, 0}, goal), 60 + 100 + 60, 0.01f);
}

// The line that the map draws is the way the arrow leads: round by the bridge, or straight where it heads straight.
TEST_F(TrackRoutesTest, TheRouteIsTheWayTheArrowLeads) {
  std::array<Vec3, 16> out{};
  const int count = routes->Route({0, 0, 0}, {100, 0, 0}, out);
  ASSERT_GE(count, 5);
  ExpectNear(out[0], {0, 0, 0}, "starts at the player");
  ExpectNear(out[size_t(count) - 1], {100, 0, 0}, "ends at the goal");
  float length = 0.f;
  for (int i = 1; i < count; ++i) length += glm::distance(out[size_t(i) - 1], out[size_t(i)]);
  EXPECT_NEAR(length, routes->WayLength({0, 0, 0}, {100, 0, 0}), 3.01f) << "the bridge's 3 m gap is crossed straight";
  for (int i = 0; i < count; ++i)
    EXPECT_TRUE(out[size_t(i)].x < 4.f || out[size_t(i)].z > 56.f || out[size_t(i)].x > 96.f)
        << "point " << i << " leaves the roads";
  EXPECT_EQ(routes->Route({0, 0, 0}, {30, 0, 20}, out), 2) << "a near goal, straight";
  std::array<Vec3, 3> few{};
  EXPECT_EQ(routes->Route({0, 0, 0}, {100, 0, 0}, few), 3);
  ExpectNear(few[2], {100, 0, 0}, "the goal, however few points fit");
}

TEST_F(TrackRoutesTest, AGoalNearOrFarRoundIsSteeredToStraight) {
  const struct {
    const char* what;
    Vec3 from, goal;
  } cases[] = {
      {"within 50 m", {0, 0, 0}, {30, 0, 20}},
      {"the way more than 2.5 times the straight line", {0, 0, -90}, {100, 0, -90}},
  };
  for (const auto& c : cases) ExpectNear(routes->SteerPoint(c.from, c.goal), c.goal, c.what);
}

TEST_F(TrackRoutesTest, AGapWiderThanTheRoadsIsNoJunctionButAYardJoinsWhatEndsInIt) {
  // The spur's end is 20 m off the west road: the player is led onto the spur across the ground, not along the west
  // road to the spur's end.
  ExpectNear(routes->SteerPoint({0, 0, -30}, {-80, 0, -40}), {-20 - (30 - std::sqrt(500.f)), 0, -40}, "no junction");
  // From the spur's end to the west road's far end: across the ground to the west road, unless a yard joins the two.
  ExpectNear(routes->SteerPoint({-80, 0, -40}, {0, 0, 60}), {0, 0, 0}, "no yard");
  Build("Yard", [](Object& root) {
    TrackRoutes& yarded = root.Add<TrackRoutes>();
    yarded.AddRoad(std::vector<Vec3>{{0, 0, -100}, {0, 0, -40}, {0, 0, 60}}, 8.f);
    yarded.AddRoad(std::vector<Vec3>{{-20, 0, -40}, {-80, 0, -40}}, 6.f);
    yarded.AddYard({-10, -40}, {30, 20});
  });
  RunFrames(1);
  ExpectNear(TrackRoutes::instance->SteerPoint({-80, 0, -40}, {0, 0, 60}), {-50, 0, -40}, "through the yard");
  EXPECT_NEAR(TrackRoutes::instance->WayLength({-80, 0, -40}, {0, 0, 60}), 60 + 20 + 100, 0.01f);
  // A goal in the yard, 20 m off: from outside the yard the way in is by the road, not over its fence.
  ExpectNear(TrackRoutes::instance->SteerPoint({-10, 0, -20}, {-10, 0, -40}), {0, 0, -40}, "into the yard by the road");
  ExpectNear(TrackRoutes::instance->SteerPoint({-15, 0, -35}, {-10, 0, -40}), {-10, 0, -40}, "inside it, straight");
  // Within the yard the player heads straight for the road they need, 17 m off, not for the nearest one, 5 m off.
  ExpectNear(TrackRoutes::instance->SteerPoint({-5, 0, -32}, {-90, 0, -40}), {-33, 0, -40}, "out of the yard");
}

TEST_F(TrackRoutesTest, ARoughTrailIsTakenOnlyWhereItSavesEnough) {
  // 100 m of trail against 180 m round by the road.
  const std::pair<float, Vec3> cases[] = {{1.5f, {30, 0, 0}}, {2.f, {0, 0, 30}}};
  for (const auto& [roughness, steer] : cases) {
    Build("Rough", [&, roughness = roughness](Object& root) {
      TrackRoutes& rough = root.Add<TrackRoutes>();
      rough.AddRoad(std::vector<Vec3>{{0, 0, 0}, {0, 0, 40}, {100, 0, 40}, {100, 0, 0}}, 8.f);
      rough.AddRoad(std::vector<Vec3>{{0, 0, 0}, {100, 0, 0}}, 5.f, roughness);
    });
    RunFrames(1);
    ExpectNear(TrackRoutes::instance->SteerPoint({0, 0, 0}, {100, 0, 0}), steer, "rough");
  }
}

// A player beside the river, off the roads, is led to a road on their own side and round by the bridge, however near
// the goal lies across the water or however far round the bridge is.
TEST_F(TrackRoutesTest, TheRiverIsCrossedOnlyByTheBridge) {
  const std::vector<Vec2> river{{50, -200}, {50, 200}};
  routes->AddRiver(river, 8.f);
  const struct {
    const char* what;
    Vec3 from, goal;
  } cases[] = {
      {"nearer the east road, across the water", {46, 0, -20}, {100, 0, -20}},
      {"the goal just across", {46, 0, 10}, {80, 0, 10}},
      {"from the east bank back west", {54, 0, -10}, {0, 0, -10}},
  };
  ExpectNear(routes->SteerPoint({40, 0, -10}, {54, 0, -10}), {54, 0, -10}, "a car stuck in the water, straight");
  std::array<Vec3, 16> out{};
  for (const auto& c : cases) {
    const float side = c.from.x < 50.f ? -1.f : 1.f;
    EXPECT_GT((routes->SteerPoint(c.from, c.goal).x - 50.f) * side, 0.f) << c.what << ": steered across";
    const int count = routes->Route(c.from, c.goal, out);
    for (int i = 1; i < count; ++i) {
      const Vec3 a = out[size_t(i) - 1], b = out[size_t(i)];
      const bool crosses = (a.x - 50.f) * (b.x - 50.f) < 0.f;
      EXPECT_FALSE(crosses && (std::abs(a.z - 60.f) > 5.f || std::abs(b.z - 60.f) > 5.f))
          << c.what << ": leg " << i << " crosses the river off the bridge";
    }
  }
}

TEST_F(TrackRoutesTest, WithoutRoadsTheGoalIsSteeredTo) {
  TrackRoutes& none = NewObject("None").Add<TrackRoutes>();
  EXPECT_EQ(none.SteerPoint({0, 0, 0}, {300, 0, 0}), Vec3(300, 0, 0));
  EXPECT_EQ(none.WayLength({0, 0, 0}, {300, 0, 0}), TrackRoutes::kNoWay);
}

TEST_F(TrackRoutesTest, TheArrowAimsAlongTheRoadsOnlyWhereThereAreSome) {
  Object& goal = NewObject("Goal");
  goal.SetPosition({100, 0, 0});
  auto& guide = NewObject("Arrow").Add<MissionHelper_Arrow>();
  guide.arrow = guide.Owner().AddChild("Pointer");
  guide.SetTarget(&goal);
  RunFrames(2);
  ExpectNear(guide.AimPoint(), {0, 0, 30}, "with roads");
  routes->Owner().Destroy();
  RunSeconds(0.5f);
  ExpectNear(guide.AimPoint(), goal.Position(), "without roads");
}

}  // namespace
