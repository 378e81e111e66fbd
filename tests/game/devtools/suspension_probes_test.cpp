// The suspension trials: the ray spring that holds a body up, and the rays that show where a tyre would touch.
#include "game/devtools/suspension_probes.h"

#include "engine/physics/body.h"
#include "engine/render/lines.h"
#include "support/engine_test.h"
#include "trial_shapes.h"

using namespace engine;

namespace {

using SuspensionTrials = EngineTest;

TEST_F(SuspensionTrials, FourRaySpringsHoldABodyWhereTheirForceMatchesItsWeight) {
  Floor(20.f);
  Object& sled = Build("Sled", [&](Object& root) {
    root.SetPosition({0, 1, 0});
    root.Add<Body>(400.f);
    root.Add<BoxCollider>(Vec3{2, 0.2f, 3});
    for (const Vec2& corner : {Vec2{-1, -1.5f}, Vec2{1, -1.5f}, Vec2{-1, 1.5f}, Vec2{1, 1.5f}}) {
      // The springs sit at the collider's corners and share the root's body, so their forces both
      // lift the sled and keep it level.
      auto& spring = root.AddChild("Tyre", {corner.x, 0, corner.y}).Add<NewBehaviourScript>();
      spring.rb = root.Get<Body>();
    }
  });
  RunSeconds(4.f);
  // Each spring carries a quarter of the weight: it is short of its rest by that over its strength.
  const float sag = 400.f * 9.81f / (4 * 20000.f);
  // 3924 N over 4 * 20000 N/m is a sag of about 0.049 m, so the sled comes to rest near 0.451 m.
  EXPECT_NEAR(sled.Position().y, 0.5f - sag, 0.005f);
  EXPECT_LT(sled.Get<Body>()->Speed(), 0.01f);
}

TEST_F(SuspensionTrials, TheTyreRayIsDrawnToTheGroundOrItsFullLengthAndTellsTheDistance) {
  Floor(20.f);
  struct Case {
    float height, below;
    Vec3 end;
    const char* logged;
  };
  // From 3 m, less 0.5, the ray starts at 2.5 and meets the floor, which is the distance logged.
  // From 9 m, less 1, it starts at 8 and finds nothing, so it ends at its full length of 5, at y =
  // 3. A null `logged` skips the log check.
  for (const Case& each : {Case{3.f, 0.5f, {0, 0, 0}, "2.5"}, Case{9.f, 1.f, {0, 3, 0}, nullptr}}) {
    Object& tester = Build("Tester", [&](Object& root) {
      root.SetPosition({0, each.height, 0});
      root.Add<tireTester>().ObjectOriantedTrans = each.below;
    });
    RunFrames(2);
    const auto& points = tester.Get<LineRenderer>()->points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0], {0, each.height - each.below, 0}));
    EXPECT_TRUE(Near(points[1], each.end));
    EXPECT_EQ(tester.Get<LineRenderer>()->width, 0.05f);
    if (each.logged) {
      EXPECT_TRUE(WasLogged(each.logged));
    }
    tester.Destroy();
  }
}

TEST_F(SuspensionTrials, TheStrutTurnsItsEndsToEachOtherAndStretchesToTheirDistance) {
  Floor(20.f);
  Object& corner = NewObject("Corner");
  Object& mount = corner.AddChild("Mount", {0, 1.5f, 0});
  // The spring hangs below the mount, so turning the mount aims the spring as well, and only its z
  // scale is left to set.
  Object& spring = mount.AddChild("Spring");
  Object& wheel = corner.AddChild("Wheel", {0, 0.3f, 0.9f});
  Object& strutObject = Build("Strut", [&](Object& root) {
    auto& strut = root.Add<WheelCont>();
    strut.mount = mount;
    strut.wheel = wheel;
    strut.suspension = spring;
    strut.DistDelta = 0.5f;
  });
  strutObject.SetParent(&corner);
  RunFrames(2);
  // The offset (0, -1.2, 0.9) is 1.5 long, which makes the direction (0, -0.8, 0.6) and, with a
  // DistDelta of 0.5, the spring's z scale 0.75.
  const Vec3 along = glm::normalize(Vec3{0, -1.2f, 0.9f});
  EXPECT_TRUE(Near(mount.Forward(), along));
  EXPECT_TRUE(Near(wheel.Forward(), -along));
  EXPECT_NEAR(spring.LocalScale().z, 1.5f * 0.5f, 1e-4f);
  EXPECT_TRUE(WasLogged("1.5"));
  const auto& ray = strutObject.Get<LineRenderer>()->points;
  ASSERT_EQ(ray.size(), 2u);
  EXPECT_TRUE(Near(ray[0], {0, 1.5f, 0}));
  // The ray drops straight down in the world although the mount has been turned: along the mount's
  // forward it would meet the floor at z = 1.125.
  EXPECT_TRUE(Near(ray[1], {0, 0, 0}));
}

}  // namespace
