#include "engine/platform/system_input.h"

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

using namespace engine;
using SystemInputTest = EngineTest;

namespace {

void Feed(const SDL_Event& event) { FeedInput(event, 1.f); }

void MovePad(SDL_GameControllerAxis axis, float share) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = Uint8(axis);
  event.caxis.value = Sint16(share * SDL_JOYSTICK_AXIS_MAX);
  Feed(event);
}

void PressPad(SDL_GameControllerButton button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = Uint8(button);
  Feed(event);
}

/// A phone held in landscape, its right edge `degrees` down.
void TiltPhone(float degrees) {
  SDL_Event event{};
  event.type = SDL_SENSORUPDATE;
  // The sensor reports what holds the phone up, along the axes of the phone held upright: in landscape its right
  // side, x, is up and its top, y, to the left.
  const float radians = degrees * kDegToRad;
  event.sensor.data[0] = SDL_STANDARD_GRAVITY * std::cos(radians);
  event.sensor.data[1] = SDL_STANDARD_GRAVITY * std::sin(radians);
  Feed(event);
}

}  // namespace

TEST_F(SystemInputTest, TheSensorReadsAsGravityInTheScreensAxes) {
  TiltPhone(0);
  RunFrames(1);
  EXPECT_TRUE(Near(Input::Acceleration(), {0, -1, 0}));
  // The playtest's tilt feeds the same, so scripts steer as a hand would.
  TiltPhone(30);
  RunFrames(1);
  EXPECT_TRUE(Near(Input::Acceleration(), {0.5f, -std::sqrt(3.f) / 2, 0}));
}

TEST_F(SystemInputTest, AGamepadDrivesLooksAndLetsGoWhenUnplugged) {
  MovePad(SDL_CONTROLLER_AXIS_LEFTX, 0.1f);
  MovePad(SDL_CONTROLLER_AXIS_LEFTY, -1.f);
  MovePad(SDL_CONTROLLER_AXIS_RIGHTX, 1.f);
  MovePad(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.f);
  PressPad(SDL_CONTROLLER_BUTTON_Y, true);
  RunFrames(1);
  EXPECT_EQ(Input::Axis("Steer"), 0.f);  // Inside the dead zone.
  EXPECT_NEAR(Input::Axis("Vertical"), 1.f, 1e-3f);
  EXPECT_NEAR(Input::Axis("Look X"), 1.f, 1e-3f);
  EXPECT_NEAR(Input::Axis("Acceleration"), 1.f, 1e-3f);
  EXPECT_TRUE(Input::WentDown(Key::kPadY));

  MovePad(SDL_CONTROLLER_AXIS_LEFTX, -0.575f);
  MovePad(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.f);
  RunFrames(1);
  EXPECT_NEAR(Input::Axis("Steer"), -0.5f, 1e-3f);
  EXPECT_NEAR(Input::Axis("BrakeReverse"), 1.f, 1e-3f);

  SDL_Event unplugged{};
  unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
  Feed(unplugged);
  RunFrames(1);
  EXPECT_EQ(Input::Axis("Steer"), 0.f);
  EXPECT_EQ(Input::Axis("Acceleration"), 0.f);
  EXPECT_TRUE(Input::WentUp(Key::kPadY));
}
