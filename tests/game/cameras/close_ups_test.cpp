// The close-ups that a car offers to the customisation view.
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/foundation/common.h"
#include "game/foundation/settings.h"
#include "game/player/cameras/showroom_cameras.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class CloseUps : public EngineTest {
 protected:
  CloseUps() {
    // The setting is static; at 1 the pixels of a drag are not scaled.
    Settings::dragDeltaFactor = 1.f;
    // With manualSpawnCar the controller leaves the car to the fixture, which assigns PlayerCar1
    // below.
    Build("Game", [](Object& root) { root.Add<Qz::GameController>().manualSpawnCar = true; });
    Object& car = Build("Car", [&](Object& root) {
      root.Add<Body>().SetKinematic(true);
      root.Add<Qz::CarController>().overrideUpdates = true;
      Object& presets = root.AddChild("Presets");
      wheel = root.AddChild("FrontWheel", {1, 0.4f, 1.5f});
      // After the name and target come the yaw limits, the pitch limits and the camera's local z.
      // "Roof" has no target, so its view stays at the car's origin.
      presets.Add<CustomCameraPresets>().CameraPresets = {{"Wheels", wheel, {-10, 10}, {5, 15}, -3.f},
                                                          {"Roof", {}, {0, 0}, {60, 60}, -5.f}};
    });
    Qz::GameController::Instance->PlayerCar1 = car.Get<Qz::CarController>();
    view = Build("View", [](Object& root) {
             auto& custom = root.Add<CarCustomCamera>();
             custom.OrbitXLimits = {0, 30};
             custom.OrbitYLimits = {-90, 90};
             root.AddChild("Camera").Add<Camera>();
           }).Get<CarCustomCamera>();
    RunFrames(1);
  }
  // The bindings are static and would otherwise outlive the fixture's objects.
  ~CloseUps() override { Common::ClearAllBindings(); }

  // Runs a second after the drag so that the view has come to rest before its angles are read.
  void Drag(Vec2 pixels) {
    Common::OnCameraDrag.Raise({.delta = pixels});
    RunSeconds(1);
  }

  Ref<Object> wheel;
  Ref<CarCustomCamera> view;
};

TEST_F(CloseUps, ANamedCloseUpMovesTheViewToItsPointDistanceAndLimits) {
  view->SetComponentCamera("Wheels");
  // Far more than the limits allow, so each angle stops at its upper bound: yaw at 10 and pitch at
  // 15.
  Drag({1000, -1000});
  const Object& orbit = view->Owner();
  EXPECT_TRUE(Near(orbit.Position(), {1, 0.4f, 1.5f}));
  EXPECT_NEAR(orbit.Child(0).LocalPosition().z, -3.f, 1e-4f);
  EXPECT_NEAR(DeltaAngle(0, orbit.Angles().x), 15.f, 0.1f);
  EXPECT_NEAR(DeltaAngle(0, orbit.Angles().y), 10.f, 0.1f);

  view->SetComponentCamera("Roof");
  RunFrames(1);
  EXPECT_TRUE(Near(orbit.Position(), {}));
  EXPECT_NEAR(orbit.Child(0).LocalPosition().z, -5.f, 1e-4f);
}

TEST_F(CloseUps, AnEmptyOrUnknownNameGivesBackTheStartFraming) {
  view->SetComponentCamera("Wheels");
  // Both names drop the "Wheels" framing: the view returns to the origin and the camera to -7
  // instead of -3.
  for (const char* name : {"", "Exhaust"}) {
    view->SetComponentCamera(name);
    RunFrames(1);
    EXPECT_TRUE(Near(view->Owner().Position(), {})) << name;
    EXPECT_NEAR(view->Owner().Child(0).LocalPosition().z, -7.f, 1e-4f) << name;
  }
  // The limits come back too: the same upward drag now reaches 30, from OrbitXLimits, where
  // "Wheels" stopped it at 15.
  Drag({0, -1000});
  EXPECT_NEAR(DeltaAngle(0, view->Owner().Angles().x), 30.f, 0.1f);
}

}  // namespace
