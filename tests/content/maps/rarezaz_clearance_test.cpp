// Rarezaz as a driver who leaves a track finds it: open ground beside every road, with no trunk or boulder within
// a few metres of the drawn surface.
#include <fmt/format.h>

#include "content/catalogue.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/plan.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

float FromSegment(Vec2 place, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float t = Clamp01(glm::dot(place - a, along) / std::max(glm::dot(along, along), 1e-6f));
  return glm::distance(place, a + along * t);
}

/// Metres from the drawn edge of the nearest road, and that road's name. With `runOff`, from the straight ways out of
/// its bends too, which a car takes that runs wide at speed: that many metres along its heading, either way.
std::pair<float, std::string> FromRoads(Vec2 place, float runOff = 0.f) {
  constexpr float kBend = 3.f;  // Degrees of turn between two steps of the road.
  std::pair<float, std::string> nearest{1e9f, "none"};
  for (const content::land::Road& road : content::rarezaz::Land().plan.roads) {
    const std::vector<Vec2>& centre = road.centre;
    const auto note = [&](float metres) { nearest = std::min(nearest, {metres - road.width * 0.5f, road.name}); };
    for (size_t i = 1; i < centre.size(); ++i) {
      note(FromSegment(place, centre[i - 1], centre[i]));
      if (runOff <= 0.f || i + 1 == centre.size()) continue;
      const Vec2 in = Normalized(centre[i] - centre[i - 1]), out = Normalized(centre[i + 1] - centre[i]);
      if (glm::degrees(std::acos(Clamp(glm::dot(in, out), -1.f, 1.f))) < kBend) continue;
      note(FromSegment(place, centre[i], centre[i] + in * runOff));
      note(FromSegment(place, centre[i], centre[i] - out * runOff));
    }
  }
  return nearest;
}

class RarezazClearance : public RarezazTest {
 protected:
  void SetUp() override { OpenRarezaz(); }
};

TEST_F(RarezazClearance, NoTrunkOrBoulderStandsWithinTheClearanceOfAnyRoad) {
  // A car that runs off a track finds this much open ground before the first trunk, also when it runs straight on for
  // 20 m out of a bend.
  constexpr float kTrunkClearance = 6.f, kStoneClearance = 4.f, kRunOff = 20.f;
  const Ref<Object> trees = FindNamed("Trees"), rocks = FindNamed("Rocks");
  ASSERT_TRUE(trees && rocks);
  std::pair<float, std::string> closest{1e9f, "none"};
  int trunks = 0;
  for (const Ref<CapsuleCollider>& trunk : trees->GetAll<CapsuleCollider>()) {
    // The crowns are for the cameras alone.
    if (trunk->Layer() != trees->Layer()) continue;
    const Vec3 at = trees->PointToWorld(trunk->Centre());
    auto [edge, road] = FromRoads({at.x, at.z}, kRunOff);
    edge -= trunk->Radius();
    ++trunks;
    if (edge < closest.first) closest = {edge, fmt::format("{} at {:.0f} {:.0f}", road, at.x, at.z)};
    EXPECT_GE(edge, kTrunkClearance) << "a trunk by " << road << " at " << at.x << " " << at.z;
  }
  fmt::print("{} trunks; the nearest to a road is {:.2f} m from the {}\n", trunks, closest.first, closest.second);

  closest = {1e9f, "none"};
  for (const Ref<ConvexCollider>& stone : rocks->GetAll<ConvexCollider>()) {
    // From its middle, less its farthest point across the ground.
    Vec2 middle{};
    for (const Vec3& point : stone->Points()) middle += Vec2{point.x, point.z} / float(stone->Points().size());
    float reach = 0.f;
    for (const Vec3& point : stone->Points()) reach = std::max(reach, glm::distance(middle, Vec2{point.x, point.z}));
    const Vec3 at = rocks->PointToWorld({middle.x, 0, middle.y});
    std::pair<float, std::string> nearest = FromRoads({at.x, at.z}, kRunOff);
    nearest.first -= reach;
    if (nearest.first < closest.first) closest = nearest;
    EXPECT_GE(nearest.first, kStoneClearance) << "a boulder by " << nearest.second;
  }
  fmt::print("the nearest boulder to a road is {:.2f} m from the {}\n", closest.first, closest.second);
}

TEST_F(RarezazClearance, TheFirstJobsTracksHaveAClearedVergeOnBothSides) {
  // A newcomer's line wanders with the trailer behind: on these tracks neither trunk nor boulder stands within this
  // many metres of the drawn edge, while the woods grow on beyond it.
  constexpr float kLeastVerge = 8.f, kWoodsBeyond = 25.f;
  const Ref<Object> trees = FindNamed("Trees"), rocks = FindNamed("Rocks");
  ASSERT_TRUE(trees && rocks);
  for (const std::string_view name : {"MillTrack", "ForestTrack"}) {
    const auto& roads = content::rarezaz::Land().plan.roads;
    const auto road = std::ranges::find(roads, name, &content::land::Road::name);
    ASSERT_NE(road, roads.end()) << name;
    const auto fromEdge = [&](Vec3 at) {
      float nearest = 1e9f;
      for (size_t i = 1; i < road->centre.size(); ++i)
        nearest = std::min(nearest, FromSegment({at.x, at.z}, road->centre[i - 1], road->centre[i]));
      return nearest - road->width * 0.5f;
    };
    float closest = 1e9f;
    int beyond = 0;
    for (const Ref<CapsuleCollider>& trunk : trees->GetAll<CapsuleCollider>()) {
      if (trunk->Layer() != trees->Layer()) continue;
      const float edge = fromEdge(trees->PointToWorld(trunk->Centre())) - trunk->Radius();
      closest = std::min(closest, edge);
      if (edge < kWoodsBeyond) ++beyond;
    }
    for (const Ref<ConvexCollider>& stone : rocks->GetAll<ConvexCollider>()) {
      for (const Vec3& point : stone->Points()) closest = std::min(closest, fromEdge(rocks->PointToWorld(point)));
    }
    fmt::print("{}: the nearest trunk or boulder is {:.2f} m from its edge; {} trunks within {:.0f} m\n", name, closest,
               beyond, kWoodsBeyond);
    EXPECT_GE(closest, kLeastVerge) << name;
    EXPECT_GT(beyond, 50) << name << " runs through open country, not woods";
  }
}

TEST_F(RarezazClearance, ASignpostsBoardsAreSolidAsItsPostIs) {
  // A camera keeps out of what is solid: the boards are as wide as a car and stand where a chase camera passes.
  int posts = 0;
  for (const content::land::Placement& placement : content::rarezaz::Land().plan.props) {
    if (!placement.name.starts_with("Signpost:")) continue;
    ++posts;
    const Pose pose = content::rarezaz::Land().PoseOf(placement);
    const Vec3 across = pose.rotation * kForward, board = pose.position + kUp * 2.85f + pose.rotation * kRight;
    EXPECT_TRUE(Raycast({board + across * 3.f, -across}, 6.f, {kAllLayers, Triggers::kIgnore}))
        << placement.name << " at " << placement.place.x << " " << placement.place.y;
  }
  EXPECT_GT(posts, 2);
}

TEST_F(RarezazClearance, BesideTheFirstJobsTracksEveryTwoTrunksLeaveAWayThrough) {
  // A newcomer who leaves the track by 15 m with the trailer behind, and steers between two trees, gets through:
  // no two trunks there leave a gap between their barks narrower than a car with its trailer.
  constexpr float kWander = 15.f, kLeastGap = 4.f;
  const Ref<Object> trees = FindNamed("Trees");
  ASSERT_TRUE(trees);
  const auto& roads = content::rarezaz::Land().plan.roads;
  std::vector<std::pair<Vec2, float>> near;
  for (const Ref<CapsuleCollider>& trunk : trees->GetAll<CapsuleCollider>()) {
    if (trunk->Layer() != trees->Layer()) continue;
    const Vec3 at = trees->PointToWorld(trunk->Centre());
    for (const std::string_view name : {"MillTrack", "ForestTrack"}) {
      const auto road = std::ranges::find(roads, name, &content::land::Road::name);
      ASSERT_NE(road, roads.end()) << name;
      float edge = 1e9f;
      for (size_t i = 1; i < road->centre.size(); ++i)
        edge = std::min(edge, FromSegment({at.x, at.z}, road->centre[i - 1], road->centre[i]) - road->width * 0.5f);
      if (edge > kWander + kLeastGap) continue;
      near.push_back({{at.x, at.z}, trunk->Radius()});
      break;
    }
  }
  float narrowest = 1e9f;
  for (size_t i = 0; i < near.size(); ++i) {
    for (size_t j = i + 1; j < near.size(); ++j) {
      const float gap = glm::distance(near[i].first, near[j].first) - near[i].second - near[j].second;
      narrowest = std::min(narrowest, gap);
      EXPECT_GE(gap, kLeastGap) << "trunks at " << near[i].first.x << " " << near[i].first.y << " and "
                                << near[j].first.x << " " << near[j].first.y;
    }
  }
  fmt::print("{} trunks within {:.0f} m of the first job's tracks; the narrowest way between two is {:.2f} m\n",
             near.size(), kWander + kLeastGap, narrowest);
  EXPECT_GT(near.size(), 50u) << "the tracks run through woods";
}

}  // namespace
