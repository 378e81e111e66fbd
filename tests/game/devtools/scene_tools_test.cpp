// The scene set-up tools: copied screens, culling by the share of the screen, and markers between grass patches.
#include "game/devtools/scene_tools.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "trial_shapes.h"

using namespace engine;

namespace {

using SceneTools = EngineTest;

TEST_F(SceneTools, TheCanvasManagerCopiesEachScreenUnderItselfWhenTheSceneStarts) {
  // Counts runs of the build functions. A final 2 for two templates shows that neither screen was
  // built twice, nor built without being parented.
  int built = 0;
  const auto screen = [&](std::string name) { return Template{std::move(name), [&](Object&) { ++built; }}; };
  Object& manager = Build("Canvases", [&](Object& root) {
    root.Add<CanvasManager>().canvases = {screen("Pause"), screen("Hud")};
  });
  RunFrames(2);
  ASSERT_EQ(manager.ChildCount(), 2);
  EXPECT_EQ(manager.Child(0).Name(), "Pause (copy)");
  EXPECT_EQ(manager.Child(1).Name(), "Hud (copy)");
  EXPECT_EQ(built, 2);
}

TEST_F(SceneTools, GeneratedDetailLevelsHideAChildOnceItSpansLessThanHalfTheView) {
  Camera& camera = NewObject("Eye").SetTag(kMainCameraTag).Add<Camera>();
  // At 90 degrees the view is 2 * d * tan(45) = 2d high at distance d, so half of it is d and a
  // child's limit equals its own height: 1 for the small crate, 3 for the tall one.
  camera.fieldOfView = 90.f;  // the view spans twice the distance
  Object& group = NewObject("Props");
  Object& small = group.AddChild("Small");
  Object& tall = group.AddChild("Tall");
  Object& empty = group.AddChild("Empty");
  small.Add<MeshRenderer>(Crate({1, 1, 1}));
  tall.Add<MeshRenderer>(Crate({1, 3, 1}));
  group.Add<LodSetter>().GenerateLODs();
  RunFrames(1);

  EXPECT_NEAR(small.Get<MeshRenderer>()->maxDistance, 1.f, 1e-4f);
  EXPECT_NEAR(tall.Get<MeshRenderer>()->maxDistance, 3.f, 1e-4f);
  // A child with nothing to draw is passed over and gains no renderer.
  EXPECT_FALSE(empty.Get<MeshRenderer>());
  for (const auto& [distance, seen] : {std::pair(2.5f, true), std::pair(3.5f, false)}) {
    // The crates' near face is at z = -0.5, so this puts the eye exactly `distance` metres from
    // the tall one. Measured to its centre, the first case would be about 3.04 and already past
    // the limit of 3.
    camera.Owner().SetPose({0, 2, -distance - 0.5f}, {});
    RunFrames(1);
    EXPECT_EQ(tall.Get<MeshRenderer>()->IsVisible(), seen) << distance;
    EXPECT_FALSE(small.Get<MeshRenderer>()->IsVisible()) << distance;
  }
}

TEST_F(SceneTools, TheGrassGrouperMarksEveryOrderedPairOfNearPatchesOnceWhenTicked) {
  Object& field = NewObject("Field");
  GassGruper& grouper = field.Add<GassGruper>();
  // The gaps are 6, 24 and 30 metres, and only the first counts as near.
  for (const float x : {0.f, 6.f, 30.f}) grouper.grasses.push_back(field.AddChild("Grass", {x, 0, 0}));
  RunFrames(2);
  EXPECT_EQ(field.ChildCount(), 3);

  grouper.RestoreGrasses = true;
  // Several frames pass on one tick: as the flag clears itself, there is one set of markers and
  // not one a frame.
  RunFrames(3);
  EXPECT_FALSE(grouper.RestoreGrasses);
  // Each patch with itself, and the two near ones both ways round; the far one pairs only with itself.
  ASSERT_EQ(field.ChildCount(), 3 + 5);
  int between = 0;
  for (int i = 3; i < field.ChildCount(); ++i) {
    EXPECT_EQ(field.Child(i).Name(), GassGruper::kPairName);
    EXPECT_EQ(field.Child(i).ChildCount(), 0);
    // A marker sits midway between its two patches: (0 + 6) / 2 = 3. A patch paired with itself
    // gives 0, 6 or 30, so just the two mixed pairs match.
    between += field.Child(i).Position().x == 3.f;
  }
  EXPECT_EQ(between, 2);
}

}  // namespace
