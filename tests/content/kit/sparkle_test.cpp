/*
 * Runs a sparkle for simulated seconds beside a box, first far from the camera and then near it,
 * and reads its tint and facing after each run.
 */
#include "content/props/sparkle.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/scene_manager.h"
#include "game/world/visibility.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class SparkleTest : public EngineTest {
 protected:
  SparkleTest() { KOV_SceneManager::SceneCamera = camera.Owner(); }
  // SceneCamera is static and outlives the fixture, so it must not keep pointing at this test's
  // camera.
  ~SparkleTest() override { KOV_SceneManager::SceneCamera = nullptr; }

  Camera& camera = NewObject("Camera").SetTag(kMainCameraTag).Add<Camera>();
};

TEST_F(SparkleTest, ItTurnsToTheCameraAndShowsOnlyNearby) {
  Object& box = NewObject("Box");
  box.SetPosition({3, 0, 20});
  Object& sparkle = content::props::AddSparkle(box, {0, 0.8f, 0});
  MeshRenderer& shown = *sparkle.Get<MeshRenderer>();
  RunSeconds(2.5f);
  EXPECT_EQ(shown.properties.tint.a, 0.f) << "unseen from 20 m";
  // The expected direction is level, although the sparkle hangs 0.8 above its box.
  EXPECT_TRUE(Near(sparkle.Forward(), glm::normalize(Vec3{-3, 0, -20}), 0.01f));

  // Now at the sparkle's height and about 6.7 m away (3 across, 6 along).
  camera.Owner().SetPosition({0, 0.8f, 14});
  RunSeconds(2.5f);
  EXPECT_TRUE(shown.IsOnScreen());
  EXPECT_TRUE(sparkle.Get<SpriteAlphaBlender>()->tooClose);
  EXPECT_EQ(shown.properties.tint.a, 1.f);
  EXPECT_TRUE(Near(sparkle.Forward(), glm::normalize(Vec3{-3, 0, -6}), 0.01f));
  EXPECT_FALSE(shown.castsShadow);
}

}  // namespace
