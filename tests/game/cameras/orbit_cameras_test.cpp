/*
 * Puts each orbit camera into a small scene, turns it with a drag or a finger, lets time run and
 * compares the angles and positions it comes to. Drags reach the views by two routes: Drag raises
 * the shared camera drag event directly, while the hub and interface tests press and move fingers
 * through InputFeed, so that what lies under the finger counts too. The views differ in degrees
 * per pixel, so an expected angle holds for its own view alone: 100 pixels are 10 degrees in the
 * customisation view and 20 in the mode camera.
 */
#include "content/cameras/hub_cameras.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/foundation/common.h"
#include "game/foundation/settings.h"
#include "game/foundation/ui/menus.h"
#include "game/player/cameras/car_orbit_cameras.h"
#include "game/player/cameras/showroom_cameras.h"
#include "game/player/cameras/touch_orbit.h"
#include "game/vehicles/facade/car_manager.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class OrbitCameraTest : public EngineTest {
 protected:
  // The factor is static and outlives a test, so it is set again before each body builds its view;
  // the angles expected below hold with this value.
  OrbitCameraTest() { Settings::dragDeltaFactor = 2.f; }

  void Drag(Vec2 pixels, float thenSeconds = 1.f) {
    Common::OnCameraDrag.Raise({.delta = pixels});
    RunSeconds(thenSeconds);
  }
  /// Pitch, yaw and roll in -180..180.
  static Vec3 Signed(Vec3 angles) {
    // An angle read back as 330 becomes -30, so expectations can be written on either side of
    // zero.
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
  }
};

TEST_F(OrbitCameraTest, TheCustomisationViewStopsAtItsLimitsAndReturns) {
  Object& orbit = Build("Orbit", [](Object& root) {
    auto& view = root.Add<CarCustomCamera>();
    view.rotation = {10, 20, 0};
    view.OrbitXLimits = {0, 30};
    view.OrbitYLimits = {-90, 90};
    view.useAutoReset = true;
    root.AddChild("Camera").Add<Camera>();
  });
  RunFrames(1);
  // At a tenth of a degree per pixel the yaw goes from 20 to 50, inside its limits. The pitch
  // would go from 10 to 100 and stops at 30; a negative y raises it.
  Drag({300, -900});
  EXPECT_TRUE(Near(Signed(orbit.Angles()), {30, 50, 0}, 0.1f));
  RunSeconds(5.f);
  EXPECT_TRUE(Near(Signed(orbit.Angles()), {10, 20, 0}, 0.2f));

  // Moved off the origin first, or the position check below would pass even if the call did
  // nothing.
  orbit.SetPosition({1, 2, 3});
  orbit.Get<CarCustomCamera>()->SetComponentCamera("NoSuchPart");
  EXPECT_TRUE(Near(orbit.Position(), {}));
  EXPECT_TRUE(Near(orbit.Child(0).LocalPosition(), {0, 0, -7}));
}

TEST_F(OrbitCameraTest, InTheHubAFingerTurnsTheViewAndTheShowroomHasItsOwn) {
  RegisterScene("Hub", [](Scene& scene) {
    Camera& camera = scene.Add("Camera").Add<Camera>();
    auto& browser = AddHidden(scene.Add("Browser")).Add<CarManager>();
    browser._spawnPoint = scene.Add("Stand");
    content::cameras::AddHubCameras(scene, camera, browser, scene.Add("Menus").Add<MenuActiver>());
  });
  Scenes::Load("Hub");
  RunFrames(3);
  const Object& camera = FindFirst<Camera>()->Owner();
  const float start = camera.Angles().y;
  InputFeed::Get().PressFinger(0, {300, 300});
  for (int step = 1; step <= 10; ++step) {
    RunFrames(1);
    // Ten moves of 30 pixels make 300, which is 30 degrees. The tolerance of 3.1 leaves room for
    // one move, worth 3 degrees, to go uncounted.
    InputFeed::Get().MoveFinger(0, {300 + 30 * step, 300});
  }
  RunSeconds(1.f);
  EXPECT_NEAR(DeltaAngle(start, camera.Angles().y), 30.f, 3.1f);

  const Vec3 garageView = camera.Position();
  FindFirst<MenuActiver>()->OpenMenuByName("Showroom");
  RunFrames(2);
  EXPECT_GT(glm::distance(camera.Position(), garageView), 2.f);
  EXPECT_LT(Angle(camera.Forward(), camera.Parent()->Position() - camera.Position()), 0.1f);
  FindFirst<MenuActiver>()->OpenMenuByName("MainMenu");
  // No frame runs after the menu opens, so the garage view must be back by the time the call
  // returns.
  EXPECT_TRUE(Near(camera.Position(), garageView, 0.01f));
}

TEST_F(OrbitCameraTest, TheDealersViewGoesAllRoundOnlyWhenAllowed) {
  auto& view = NewObject("Orbit").Add<CarBuyCamera>();
  view.OrbitYLimits = {-45, 45};
  RunFrames(1);
  Drag({1500, 0});
  EXPECT_NEAR(view.rotation.y, 45.f, 0.1f);
  view.clampYOrbit = false;
  // The turn goes on from the clamped 45, not from the 150 degrees first asked for: 45 + 400 =
  // 445. The yaw is not wrapped at 360.
  Drag({4000, 0});
  EXPECT_NEAR(view.rotation.y, 445.f, 0.1f);
}

TEST_F(OrbitCameraTest, TheModeCameraComesToRestTenSecondsAfterADrag) {
  Object& car = NewObject("Car");
  Object& rig = Build("Rig", [&](Object& root) {
    auto& view = root.Add<KOV_Camera>();
    view.car = car;
    view.cameraModes = {{"Loose", {-10, 40}, {10, 10}}};
    root.AddChild("Pivot").AddChild("Camera", {0, 2, -5});
  });
  Common::OnRomorkTakildi.Raise(true, {});
  car.SetPose({4, 0, 0}, Euler(0, 0, -8));
  // The check comes 9.5 seconds after the drag, just before the rest is due; two more seconds
  // carry it past ten.
  Drag({100, -500}, 9.5f);
  EXPECT_TRUE(Near(Signed(rig.Child(0).LocalAngles()), {40, 20, 0}, 0.1f));
  EXPECT_TRUE(Near(rig.Position(), car.Position()));
  EXPECT_TRUE(Near(rig.Up(), kUp)) << "a roll to that side is not followed";
  RunSeconds(2.f);
  EXPECT_TRUE(Near(Signed(rig.Child(0).LocalAngles()), {}, 0.1f));
}

TEST_F(OrbitCameraTest, TheLevelCameraTakesTheDragForItselfAndLimitsItsPitch) {
  // Subscribed before the view exists, so a count of zero shows that the view keeps the drag from
  // listeners that were there first.
  Tally earlier(Common::OnCameraDrag);
  auto& view = NewObject("Rig").Add<KOV_CameraCustom>();
  view.car = NewObject("Car");
  view.pivot = view.Owner().AddChild("Pivot");
  Drag({200, -5000});
  EXPECT_TRUE(Near(Signed(view.pivot->Angles()), {50, 20, 0}, 0.1f));
  EXPECT_EQ(earlier.count, 0);
}

TEST_F(OrbitCameraTest, AThumbOnTheInterfaceNeitherOrbitsNorZooms) {
  Object& screen = NewObject("Screen").Add<Canvas>().Owner();
  AddWidget(screen, "Pedal", Anchor::At(0, 0), {}, {200, 200}).Owner().Add<Image>();
  Object& orbit = NewObject("Orbit").Add<CameraCustom>().Owner();
  orbit.Get<CameraCustom>()->_isMobilePlatform = true;
  auto& pinch = orbit.Add<PinchDetection>();
  InputFeed& feed = InputFeed::Get();
  feed.PressFinger(0, {700, 400});
  RunFrames(1);
  // This finger lands on the 200 by 200 pedal, while the first one at 700, 400 is clear of it.
  feed.PressFinger(1, {100, 100});
  RunFrames(1);
  feed.MoveFinger(0, {680, 400});
  RunFrames(1);
  feed.LiftFinger(0);
  RunFrames(2);
  // With the free finger lifted, only the thumb on the pedal moves. The yaw must stay at the -30
  // that the first finger's 20 pixels gave.
  feed.MoveFinger(1, {150, 100});
  RunFrames(1);
  EXPECT_NEAR(Signed(orbit.Angles()).y, -30.f, 0.01f);
  EXPECT_EQ(pinch._distance, -4.5f);
}

}  // namespace
