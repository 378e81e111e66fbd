/*
 * Checks how a camera maps world points to the screen and back, which tagged camera counts as the
 * main one, when meshes are seen and at what detail, and when a camera takes its turn to draw.
 * Expected numbers are worked out by hand from simple fields of view, so a failure points at one
 * step of the projection. Objects come from the engine fixture, and most checks read a result
 * straight after a change, without running a frame, so cached state has to notice changes by
 * itself. The tests of draw turns are the exception: there the frame count is what matters.
 */
#include "engine/render/camera.h"

#include "engine/platform/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "shapes.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

using CameraTest = EngineTest;

// The camera looks along x, so the point lies 10 ahead, 5 up and 5 to the right. At 90 degrees the
// view is 10 high on either side of its axis, which puts the point at 0.75 of 720, or 540. Across,
// 5 of 17.78 gives 0.6406 of 1280, or 820. The target's 300 pixels must not enter into it.
TEST_F(CameraTest, ScreenPointsStayInScreenPixelsWithAReducedTarget) {
  Camera& camera = NewObject("Camera").Add<Camera>();
  camera.Owner().SetPose({1, 2, 3}, Euler(0, 90, 0));
  camera.fieldOfView = 90.f;
  camera.target = std::make_shared<RenderTexture>(Int2{300, 300});
  const Vec3 point{11, 7, -2};

  EXPECT_TRUE(Near(camera.WorldToScreen(point), {820, 540, 10}, 0.01f));
  const Ray ray = camera.ScreenRay({820, 540});
  // The distance is taken from the ray's own origin, so the check holds wherever along the line
  // the ray starts, provided its direction has unit length.
  EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, point)), point));
  EXPECT_LT(camera.WorldToScreen({-5, 2, 3}).z, 0.f);

  // Now the target is the camera's screen: 5 of a half height of 10 is 0.75 of 300, or 225, and a
  // square target gives the same across.
  camera.fillsScreen = false;
  camera.orthographic = true;
  camera.orthographicSize = 10.f;
  EXPECT_TRUE(Near(camera.WorldToScreen(point), {225, 225, 10}, 0.01f));
}

TEST_F(CameraTest, AFrameMovesTheViewsMiddleAndLeastAspectWidensANarrowFrame) {
  Camera& camera = NewObject("Camera").Add<Camera>();
  camera.fieldOfView = 90.f;  // A point as high as it is far sits at the frame's top.
  camera.nearClip = 0.5f;
  struct Case {
    Int2 screen;
    Rect frame;
    float leastAspect;
    Vec3 point;
    Vec2 viewport;  ///< Where it is seen, in shares of the screen.
  };
  const Case cases[] = {
      {{1280, 720}, {{0, 0}, {1, 1}}, 0, {0, 10, 10}, {0.5f, 1}},
      {{1280, 720}, {{0, 0}, {1, 1}}, 0, {-10.f * 16 / 9, 0, 10}, {0, 0.5f}},
      // The upper half of the screen: the axis through its middle, the field spanning its height.
      {{1280, 720}, {{0, 0.5f}, {1, 1}}, 0, {0, 0, 10}, {0.5f, 0.75f}},
      {{1280, 720}, {{0, 0.5f}, {1, 1}}, 0, {0, -10, 10}, {0.5f, 0.5f}},
      {{1280, 720}, {{0.25f, 0.5f}, {0.75f, 1}}, 0, {10.f * 16 / 9, 10, 10}, {0.75f, 1}},
      // Upright, the field widens until the screen's width sees what a wide screen's does.
      {{720, 1280}, {{0, 0}, {1, 1}}, 16.f / 9, {10.f * 16 / 9, 0, 10}, {1, 0.5f}},
      {{720, 1280}, {{0, 0}, {1, 1}}, 0, {10.f * 9 / 16, 0, 10}, {1, 0.5f}},
      // A frame wider than the least aspect keeps its field.
      {{720, 1280}, {{0, 0.4f}, {1, 0.6f}}, 16.f / 9, {0, 10, 10}, {0.5f, 0.6f}},
  };
  for (const Case& test : cases) {
    // The screen belongs to the device, not to the camera, so it is set along with the frame
    // before anything is projected.
    ThisDevice().screen = test.screen;
    camera.frame = test.frame;
    camera.leastAspect = test.leastAspect;
    const Vec3 seen = camera.WorldToViewport(test.point);
    EXPECT_TRUE(Near({Vec2(seen), 0}, {test.viewport, 0}, 1e-4f));
    // The picture's projection agrees, and a finger's ray goes back through the point.
    const Vec4 clip = camera.Projection() * camera.WorldToView() * Vec4(test.point, 1);
    EXPECT_TRUE(Near({Vec2(clip) / clip.w * 0.5f + 0.5f, 0}, {test.viewport, 0}, 1e-4f));
    // A share of the screen times its size gives pixels, which is what a ray is asked for even
    // when the frame covers just a part of the screen.
    const Ray ray = camera.ScreenRay(test.viewport * Vec2(test.screen));
    EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, test.point)), test.point, 1e-3f));
  }
}

// The untagged camera is made last, so being newest is not enough. Switching the second one off
// must hand the role back at once, so the answer cannot be one remembered from the first call.
TEST_F(CameraTest, TheMainCameraIsTheLastTaggedOneThatRuns) {
  Camera& first = NewObject("First").SetTag(kMainCameraTag).Add<Camera>();
  Camera& second = NewObject("Second").SetTag(kMainCameraTag).Add<Camera>();
  NewObject("Minimap").Add<Camera>();
  EXPECT_EQ(Camera::Main().Get(), &second);
  second.Owner().SetActive(false);
  EXPECT_EQ(Camera::Main().Get(), &first);
}

TEST_F(CameraTest, VisibilityFollowsFrustumAndCullDistance) {
  Camera& camera = NewObject("Camera").Add<Camera>();
  // The index is a layer, the same one the renderer is put on below. It is what hides the square
  // at 60, straight ahead of the camera.
  camera.cullDistances[2] = 50.f;
  MeshRenderer& renderer = NewObject("Thing").SetLayer(2).Add<MeshRenderer>(Square(2));
  // The square is 2 wide, so at x = 11 its near edge is at 10 and still in view, while at 12 it is
  // at 11 and outside. Testing the centre alone would get the first of these wrong.
  const std::pair<Vec3, bool> cases[] = {
      {{0, 0, 10}, true}, {{0, 0, -10}, false}, {{11, 0, 10}, true}, {{12, 0, 10}, false}, {{0, 0, 60}, false}};
  for (const auto& [position, visible] : cases) {
    renderer.Owner().SetPosition(position);
    EXPECT_EQ(renderer.IsVisible(), visible) << position.x << " " << position.z;
  }
}

// The bounds depend on the parent's pose, the mesh's contents, which mesh is set and whether the
// renderer was on. Each step below changes one of these and reads the centre again.
TEST_F(CameraTest, MeshBoundsFollowEveryMoveAndEdit) {
  Object& car = NewObject("Car");
  MeshRenderer& door = car.AddChild("Door", {1, 0, 0}).Add<MeshRenderer>(Square(2));
  const auto centre = [&] { return door.WorldBounds().Centre(); };
  EXPECT_TRUE(Near(centre(), {1, 0, 0}));

  car.SetPosition({0, 0, 10});
  EXPECT_TRUE(Near(centre(), {1, 0, 10})) << "a move of the object above";
  // The corner goes from -1 to -5, so the mesh spans -5 to 1 with its middle at -2, and the door's
  // offset of 1 makes that -1. Writing to the positions must be followed by MarkChanged for the
  // bounds to be worked out anew.
  door.mesh->positions[0].x -= 4.f;
  door.mesh->MarkChanged();
  EXPECT_TRUE(Near(centre(), {-1, 0, 10})) << "an edit of the mesh";
  door.mesh = Square(2);
  EXPECT_TRUE(Near(centre(), {1, 0, 10})) << "another mesh";

  door.SetEnabled(false);
  car.SetPosition({0, 0, 20});
  door.SetEnabled(true);
  EXPECT_TRUE(Near(centre(), {1, 0, 20})) << "a move while it was off";
}

TEST_F(CameraTest, LowerQualitiesSwitchDetailSooner) {
  const Camera& camera = NewObject("Camera").Add<Camera>();
  MeshRenderer& renderer = NewObject("House").Add<MeshRenderer>(Square(5));
  renderer.Owner().SetPosition({0, 0, 80});
  // At 80 the house is short of the 100 where the coarser mesh takes over. Quality 4 therefore
  // keeps the full mesh, while quality 1 must bring the switch nearer than 80.
  renderer.detailLevels = {{Square(5), 100.f}};
  for (const int quality : {4, 1}) {
    Quality::SetLevel(quality);
    const View view(camera, 720);
    DrawList list;
    // Measuring comes before gathering, as in the landscape tests' own helper.
    list.Measure();
    list.Gather(view);
    ASSERT_EQ(list.solids.size(), 1u);
    EXPECT_EQ(list.solids[0].mesh == renderer.mesh.get(), quality == 4);
  }
}

}  // namespace

TEST_F(CameraTest, ACameraWithATargetDrawsOnceInItsIntervalAndAtOnceWhenEnabled) {
  Camera& camera = NewObject("Map").Add<Camera>();
  // Asks once a frame and writes down the answers, so a whole rhythm can be compared as one
  // string.
  const auto turns = [&](int frames) {
    std::string drawn;
    for (int frame = 0; frame < frames; ++frame) {
      drawn += camera.TakeDrawTurn() ? 'x' : '.';
      RunFrames(1);
    }
    return drawn;
  };
  // Without a target the interval is ignored, and intervals of 1, 0 and below all mean a draw in
  // every frame. With 3, frames 0, 3 and 6 are drawn.
  const std::tuple<bool, int, std::string> cases[] = {
      {false, 3, "xxxxxxx"}, {true, 1, "xxxxxxx"}, {true, 0, "xxxxxxx"}, {true, -2, "xxxxxxx"}, {true, 3, "x..x..x"}};
  for (const auto& [hasTarget, interval, expected] : cases) {
    camera.target = hasTarget ? std::make_shared<RenderTexture>(Int2{64, 64}) : nullptr;
    camera.drawInterval = interval;
    // Off and on again starts the interval afresh, so a case does not depend on where the one
    // before it stopped.
    camera.Owner().SetActive(false);
    camera.Owner().SetActive(true);
    EXPECT_EQ(turns(7), expected) << interval;
  }
  // Enabled again in the middle of its interval, it draws at once, and once however often it is asked.
  RunFrames(1);
  // The last draw was in frame 6 and this is frame 8, so without the switch the next would be due
  // in frame 9.
  camera.Owner().SetActive(false);
  camera.Owner().SetActive(true);
  EXPECT_TRUE(camera.TakeDrawTurn());
  EXPECT_FALSE(camera.TakeDrawTurn());
}
