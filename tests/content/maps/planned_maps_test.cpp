// Every map made from a plan keeps the rules the game stands on, and the builder refuses a plan that breaks one.
#include "content/catalogue.h"
#include "content/maps/land/ground.h"
#include "content/maps/land/map.h"
#include "engine/net/local_room.h"
#include "engine/net/net.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "game/foundation/layers.h"
#include "game/vehicles/drivetrain/ground_detection.h"
#include "game/vehicles/drivetrain/ground_entity.h"
#include "support/engine_test.h"

using namespace engine;
using namespace content::land;

namespace {

// The tests go through the maps that PlannedMaps() lists and hold each loaded scene against the
// Map worked out from its plan. One sends rays at the walls and down at the ground; another
// compares the surface drawn at many sample places with the ground type the wheels are told there.
// The small plan gets its own tests: its mud, places and laps are checked by exact values, then
// copies of it are spoiled one rule at a time and must be refused. Scenes are loaded through the
// fixture's Open, which joins a local room first when a map is played online.
constexpr const char* kSmallPlan = "maps/testbed.json";

class PlannedMaps : public EngineTest {
 protected:
  void SetUp() override { content::RegisterAll(); }

  void Open(const char* scene, bool online = false) {
    if (online) {
      // The room is joined and given a frame before the load, so the scene starts with the
      // connection already made.
      Net::Join(room.Connect("tester"));
      RunFrames(1);
    }
    Scenes::Load(scene);
    RunSeconds(0.5f);
    ASSERT_EQ(Scenes::Active().Name(), scene);
  }

  // Held by the fixture, so it outlasts every Open of a test, and a loop over several online maps
  // connects to the same room each time.
  LocalRoom room;
};

/// The middle of the terrain's cell around a place, where the picture and the wheels are told the same ground.
Vec2 CellMiddle(Vec2 place) {
  // The place is moved to count from the map's corner, cut down to a whole cell, put half a cell
  // on and moved back. With a map 8 wide in 4 cells the step is 2, and 1.5 gives 5.5 / 2 = 2.75,
  // cell 2, then 2.5 * 2 - 4 = 1.
  const float step = kMapSize / kCells;
  return (glm::floor((place + kMapSize * 0.5f) / step) + 0.5f) * step - kMapSize * 0.5f;
}

/// Places all over the land inside the walls, and the middle of everything the plan lays.
std::vector<Vec2> Samples(const Plan& plan) {
  constexpr int kAcross = 24;
  std::vector<Vec2> places;
  for (int x = 0; x <= kAcross; ++x) {
    // Both ends are included: step 0 lies at -reach, 12 in the middle and 24 at +reach, which
    // makes 25 by 25 places.
    for (int z = 0; z <= kAcross; ++z) places.push_back((Vec2{x, z} / float(kAcross) * 2.f - 1.f) * plan.reach);
  }
  for (const Patch& patch : plan.patches) places.push_back(patch.oval.centre);
  for (const Site& site : plan.sites) places.push_back(site.centre);
  for (const Road& road : plan.roads) places.push_back(road.centre[road.centre.size() / 2]);
  return places;
}

TEST_F(PlannedMaps, EachKeepsTheGroundTheSeaAndThePlayerInsideTheWalls) {
  for (const content::PlannedMap& planned : content::PlannedMaps()) {
    SCOPED_TRACE(planned.scene);
    const Map& map = Map::Of(planned.plan);
    EXPECT_EQ(BrokenRule(map.Land()), std::nullopt);
    EXPECT_EQ(&Map::Of(planned.plan), &map) << "the land is worked out again on a second visit";
    Open(planned.scene, planned.online);

    const Ref<Object> sea = FindNamed("Sea");
    ASSERT_TRUE(sea);
    EXPECT_LT(sea->Position().y, 20.f);
    const float reach = map.Planned().reach;
    // Along each wall, low and high, the way out is shut; straight down, the ground is found above y 0.
    for (int i = 0; i <= 20; ++i) {
      // Runs from one corner to the other, a metre short of each: with a reach of 180, i = 0 gives
      // -179, 10 gives 0 and 15 gives 89.5.
      const float along = (float(i) / 10.f - 1.f) * (reach - 1.f);
      for (const Vec2& way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // Swapping the two parts of `way` gives the direction along that wall, so {1, 0} with a
        // reach of 180 and 89.5 along stands at {179, 89.5}.
        const Vec2 place = way * (reach - 1.f) + Vec2{way.y, way.x} * along;
        const Vec3 ground = map.OnGround(AtHeight(place, 0.f));
        for (const float above : {1.f, 150.f}) {
          const Vec3 from = ground + kUp * above;
          // Triggers are ignored so that a zone cannot pass for a wall.
          EXPECT_TRUE(Raycast({from, AtHeight(way, 0.f)}, kBoundsThickness, {kAllLayers, Triggers::kIgnore}))
              << "a way out at " << from.x << " " << from.y << " " << from.z;
        }
        // The ray ends at y -1000, so ground that lies too low is still found and fails on its
        // height, not as missing ground.
        const std::optional<Hit> down =
            Raycast({AtHeight(place, 1000.f), -kUp}, 2000.f, {MaskOf(layer::kGround), Triggers::kIgnore});
        ASSERT_TRUE(down) << "no ground under " << place.x << " " << place.y;
        EXPECT_GT(down->point.y, 0.f);
      }
    }
  }
}

TEST_F(PlannedMaps, EachGroundDrivesAsItIsDrawn) {
  for (const content::PlannedMap& planned : content::PlannedMaps()) {
    SCOPED_TRACE(planned.scene);
    Open(planned.scene, planned.online);
    const Map& map = Map::Of(planned.plan);
    const Ref<Object> terrain = FindNamed("Terrain");
    ASSERT_TRUE(terrain);
    const Ref<Qz::TerrainGroundEntity> wheelsFeel = terrain->Get<Qz::TerrainGroundEntity>();
    ASSERT_TRUE(wheelsFeel);
    for (const Vec2& sample : Samples(map.Planned())) {
      const Vec2 place = CellMiddle(sample);
      const content::land::Surface drawn = map.Land().cover.SurfaceAt(place);
      EXPECT_EQ(wheelsFeel->GetGroundConfig(map.OnGround(AtHeight(place, 0.f))).GroundType, TraitsOf(drawn).groundType)
          << TraitsOf(drawn).name << " at " << place.x << " " << place.y;
    }
  }
}

TEST_F(PlannedMaps, TheSmallMapsMudIsMudToTheWheels) {
  Open("Testbed");
  const Map& map = Map::Of(kSmallPlan);
  const Vec2 bog = map.Planned().patches[0].oval.centre;
  ASSERT_EQ(map.Land().cover.SurfaceAt(bog), content::land::Surface::kMud);
  const Ref<Qz::TerrainGroundEntity> wheelsFeel = FindNamed("Terrain")->Get<Qz::TerrainGroundEntity>();
  // Mud is named outright here. A wrong entry in TraitsOf would pass the comparison in
  // EachGroundDrivesAsItIsDrawn, which reads its expected type from there, but not this one.
  EXPECT_EQ(wheelsFeel->GetGroundConfig(map.OnGround(AtHeight(bog, 0.f))).GroundType, Qz::GroundType::Mud);
  // The plan's own places and tracks stand on the ground, each checkpoint turned to the next.
  EXPECT_NEAR(map.Spot("Lookout").position.y, map.GroundHeight({60, 90}), 1e-3f);
  const std::vector<Pose> laps = map.Checkpoints("Laps");
  ASSERT_EQ(laps.size(), 5u);
  const Vec3 ahead = laps[0].rotation * kForward, toNext = glm::normalize(laps[1].position - laps[0].position);
  // Compared across the ground alone, so a climb between the two checkpoints does not count; 0.999
  // allows a turn of about 2.6 degrees.
  EXPECT_GT(glm::dot(Vec2{ahead.x, ahead.z}, glm::normalize(Vec2{toNext.x, toNext.z})), 0.999f);
  EXPECT_TRUE(FindNamed("Laps4"));
  EXPECT_TRUE(FindNamed("LookoutSpot"));
}

/// The small plan with one thing changed, and what the builder says of it.
struct Broken {
  const char* what;
  std::function<void(Plan&)> change;
  // Only a part of the message, so its wording around this may change.
  const char* complaint;
};

TEST_F(PlannedMaps, APlanThatBreaksARuleIsRefusedWithTheRule) {
  const Broken cases[] = {
      {"walls past the ground", [](Plan& plan) { plan.reach = 570.f; }, "beyond the ground"},
      {"a yard sunk below y 0", [](Plan& plan) { plan.sites[0].height = -4.f; }, "not above 0"},
      {"a place by the wall",
       [](Plan& plan) {
         plan.places[0].place = {60, 185};
       },
       "the place Lookout"},
      {"a road through the wall",
       [](Plan& plan) {
         plan.roads[1].centre.push_back({195, 20});
       },
       "the road PadLane"},
      {"a hill over the walls", [](Plan& plan) { plan.hills[0].height = 440.f; }, "too near the top"},
  };
  for (const Broken& broken : cases) {
    // Loaded anew for each case, so that one broken rule does not carry over into the next.
    Plan plan = Plan::Load(kSmallPlan);
    broken.change(plan);
    const std::optional<std::string> said = BrokenRule(Landscape(plan));
    ASSERT_TRUE(said) << broken.what;
    EXPECT_NE(said->find(broken.complaint), std::string::npos) << broken.what << ": " << *said;
    // The same plan must also stop the Map's constructor, not just be reported by BrokenRule.
    EXPECT_THROW(Map{plan}, Fault) << broken.what;
  }
}

}  // namespace
