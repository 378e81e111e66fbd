// The paint scene's car provider and views, without the scene: the car is announced before it can be read, the
// provider takes both with it when it goes, and each view puts the car and the camera where it says.
#include "game/garage/paint_scene.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class PaintSceneTest : public EngineTest {};

TEST_F(PaintSceneTest, TheCarIsAnnouncedBeforeItCanBeReadAndForgottenWithItsProvider) {
  Object& provider = Build("Provider", [](Object& object) { object.Add<CustomCarManager>(); });
  Object& car = NewObject("Car");
  std::vector<bool> seenEmpty;
  CustomCarManager::onCarSpawned.Bind([&](Object& spawned) {
    EXPECT_EQ(&spawned, &car);
    seenEmpty.push_back(!CustomCarManager::SpawnedCar());
  });
  provider.Get<CustomCarManager>()->SpawnPlayerCar(car);
  EXPECT_EQ(seenEmpty, std::vector<bool>{true});
  EXPECT_EQ(CustomCarManager::SpawnedCar().Get(), &car);

  provider.Destroy();
  RunFrames(1);
  EXPECT_FALSE(CustomCarManager::SpawnedCar());
  EXPECT_FALSE(CustomCarManager::onCarSpawned.HasHandler());
}

TEST_F(PaintSceneTest, EachViewPutsTheCarOnItsPoseAndTheCameraOnItsMount) {
  Object& provider = Build("Provider", [](Object& object) { object.Add<CustomCarManager>(); });
  Object& car = NewObject("Car");
  provider.Get<CustomCarManager>()->SpawnPlayerCar(car);
  Camera& camera = NewObject("Camera").Add<Camera>();
  Object& views = Build("Views", [&camera](Object& object) {
    Paint& paint = object.Add<Paint>();
    paint.defaultPoint = {{0, 0, 1}, Euler(0, 0, 0)};
    paint.paintPoint = {{0, 0, 2}, Euler(0, 30, 0)};
    paint.decalPoint = {{0, 0, 3}, Euler(0, 90, 0)};
    paint.defaultCamera = object.AddChild("Default", {5, 1, 0});
    paint.paintCamera = object.AddChild("Paint", {-5, 1, 0});
    paint.decalCamera = object.AddChild("Decal", {0, 1, -5});
    paint.sceneCamera = camera;
  });
  Paint& paint = *views.Get<Paint>();
  const struct {
    void (Paint::*show)();
    float z, yaw;
    const char* mount;
  } cases[] = {
      {&Paint::PaintMode, 2, 30, "Paint"}, {&Paint::DecalMode, 3, 90, "Decal"}, {&Paint::DefaultMode, 1, 0, "Default"}};
  for (const auto& c : cases) {
    (paint.*c.show)();
    EXPECT_NEAR(car.Position().z, c.z, 1e-5f);
    EXPECT_NEAR(car.Angles().y, c.yaw, 1e-3f);
    EXPECT_EQ(camera.Owner().Parent().Get(), &views.Child(c.mount));
    EXPECT_NEAR(glm::distance(camera.Owner().Position(), views.Child(c.mount).Position()), 0.f, 1e-5f);
  }
  provider.Destroy();
  RunFrames(1);
}

}  // namespace
