// Two-finger zoom: the view narrows as the fingers spread, within its limits, and the trial then ends the game.
#include "game/devtools/pinch_zoom.h"

#include "engine/input/input_feed.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using PinchZoom = EngineTest;

TEST_F(PinchZoom, SpreadingOrClosingTwoFingersChangesTheViewByHalfTheirPixelsThenQuits) {
  struct Case {
    int fingers;
    float spread;  ///< Pixels the fingers move apart.
    float view;    ///< The field of view after.
  };
  for (const Case& each :
       {Case{2, 40, 40}, Case{2, -40, 80}, Case{2, 600, 0.1f}, Case{2, -390, 179.9f}, Case{1, 40, 60}}) {
    ThisDevice().wantsToQuit = false;
    Camera& camera = NewObject("Eye").Add<Camera>();
    camera.fieldOfView = 60.f;
    Object& pinch = NewObject("Pinch");
    pinch.Add<ScrollAndPinch>().Camera = camera;
    RunFrames(1);
    for (int finger = 0; finger < each.fingers; ++finger)
      InputFeed::Get().PressFinger(finger, {600.f + 400 * finger, 300});
    RunFrames(1);
    if (each.fingers == 2) InputFeed::Get().MoveFinger(1, {1000.f + each.spread, 300});
    RunFrames(1);
    EXPECT_NEAR(camera.fieldOfView, each.view, 1e-3f) << each.spread;
    EXPECT_EQ(ThisDevice().wantsToQuit, each.fingers == 2) << each.spread;
    for (int finger = 0; finger < each.fingers; ++finger) InputFeed::Get().LiftFinger(finger);
    RunFrames(1);
    camera.Owner().Destroy();
    pinch.Destroy();
  }
  ThisDevice().wantsToQuit = false;
}

}  // namespace
