// Meshes that change while the game runs: the damaged gear, the mesh that eases into another, and the jelly.
#include "game/devtools/mesh_tests.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "trial_shapes.h"

using namespace engine;

namespace {

using MeshTrials = EngineTest;

TEST_F(MeshTrials, TheGearShowsItsDamagedCornersOnACopyOfItsOwnMesh) {
  const auto whole = Crate({1, 1, 1});
  // A copy of the whole mesh, so that moving corner 7 leaves the shared original alone.
  auto damaged = std::make_shared<Mesh>(*whole);
  damaged->positions[7] = {0.2f, 0.6f, 0.3f};
  Object& gear = Build("Gear", [&](Object& root) {
    root.Add<MeshRenderer>(whole);
    root.Add<GearRepairStat>().damagedMesh = damaged;
  });
  Object& spare = NewObject("Spare");
  spare.Add<MeshRenderer>(whole);
  RunFrames(2);
  EXPECT_EQ(gear.Get<MeshRenderer>()->mesh->positions, damaged->positions);
  // Both renderers were given the same mesh. The spare's corner would move too if the gear wrote
  // the damage into it instead of into a copy.
  EXPECT_EQ(spare.Get<MeshRenderer>()->mesh->positions[7], Vec3(0.5f, 1.f, 0.5f));

  auto scan = std::make_shared<Mesh>();
  // A count unlike the crate's 8, so that finding it in the log can only come from this mesh.
  scan->positions.resize(1234);
  GearRepairStat::MeshDetected({scan, whole});
  EXPECT_TRUE(WasLogged("1234"));
}

TEST_F(MeshTrials, AGearWhoseDamagedMeshDoesNotFitKeepsItsShapeAndSaysWhy) {
  auto damaged = std::make_shared<Mesh>(*Crate({1, 1, 1}));
  // Corners are matched one to one, so 7 against 8 cannot be applied; the gear must keep its own
  // shape and log both counts.
  damaged->positions.pop_back();
  Object& gear = Build("Gear", [&](Object& root) {
    root.Add<MeshRenderer>(Crate({1, 1, 1}));
    root.Add<GearRepairStat>().damagedMesh = damaged;
  });
  RunFrames(2);
  EXPECT_EQ(gear.Get<MeshRenderer>()->mesh->positions, Crate({1, 1, 1})->positions);
  EXPECT_TRUE(WasLogged("the damaged mesh has 7 corners, its own 8"));
}

TEST_F(MeshTrials, TheStraightenerEasesEveryCornerOfTheFirstMeshIntoTheSecond) {
  Object& bent = NewObject("Bent");
  bent.Add<MeshRenderer>(Crate({1, 1, 1}));
  Object& straight = NewObject("Straight");
  straight.Add<MeshRenderer>(Crate({2, 3, 2}));
  Build("Straightener", [&](Object& root) {
    auto& straightener = root.Add<meshDuzeltici>();
    straightener.first = bent;
    straightener.second = straight;
  });
  // Fetches the mesh from the renderer on each call, so it stays right even if the component puts
  // another mesh there.
  const auto top = [&] { return bent.Get<MeshRenderer>()->mesh->positions[7]; };
  RunFrames(3);
  // Corner 7 rises from 1 to 3. After three frames it must have left its start without having
  // jumped to the end.
  EXPECT_GT(top().y, 1.05f);
  EXPECT_LT(top().y, 2.5f);
  RunSeconds(1.f);
  EXPECT_TRUE(Near(top(), {1, 3, 1}, 0.01f));
  EXPECT_EQ(straight.Get<MeshRenderer>()->mesh->positions[7], Vec3(1, 3, 1));
}

TEST_F(MeshTrials, AStraightenerWithoutTwoMeshesSaysSoAtStart) {
  Object& bent = NewObject("Bent");
  bent.Add<MeshRenderer>(Crate({1, 1, 1}));
  // The second object is left unset, so there is nothing to ease towards and the first mesh must
  // stay as it was.
  Build("Straightener", [&](Object& root) { root.Add<meshDuzeltici>().first = bent; });
  RunFrames(2);
  EXPECT_TRUE(WasLogged("both objects need a mesh renderer with a mesh"));
  EXPECT_EQ(bent.Get<MeshRenderer>()->mesh->positions, Crate({1, 1, 1})->positions);
}

TEST_F(MeshTrials, TheJellysTopWobblesAfterAMoveWhileItsBottomStaysAndThenSettles) {
  Object& jelly = Build("Jelly", [&](Object& root) {
    root.Add<MeshRenderer>(Crate({1, 2, 1}));
    root.Add<SoftTest>();
  });
  RunFrames(2);
  // The jelly brings its own collider, which has to use the very mesh that is drawn. The test
  // stops here without one, as the next line reads through it.
  ASSERT_TRUE(jelly.Get<MeshCollider>());
  EXPECT_EQ(jelly.Get<MeshCollider>()->SharedMesh(), jelly.Get<MeshRenderer>()->mesh);

  // Corners are in the jelly's own space, so a rigid move would leave them unchanged and any
  // difference is wobble.
  const auto corner = [&](int index) { return jelly.Get<MeshRenderer>()->mesh->positions[index]; };
  jelly.SetPosition({1, 0, 0});
  RunFrames(3);
  EXPECT_GT(std::abs(corner(7).x - 0.5f), 0.2f);  // the top corner swings past its place
  // Corner 1 lies at height 0 and is compared exactly: the bottom does not wobble even slightly.
  EXPECT_EQ(corner(1), Vec3(0.5f, 0.f, -0.5f));
  RunSeconds(3.f);
  EXPECT_TRUE(Near(corner(7), {0.5f, 2.f, 0.5f}, 0.01f));
}

}  // namespace
