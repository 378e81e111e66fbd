/*
 * Turns touches, tilt and an on-screen wheel into calls on the car's input. Button schemes bind
 * their buttons once in Init and then act only on events, while the tilt and wheel schemes also
 * write the steering in every frame. Those two share a slide angle that is mixed into the
 * steering, and set it back to zero when they are disabled.
 */
#include "game/player/hud/touch_schemes.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/player/hud/press_button.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

namespace Qz::UI {
using namespace engine;

namespace {

constexpr float kFullLock = 90.f;

template <class Value>
void WhilePressed(ButtonCustom* button, CarControllerInput& input, void (CarControllerInput::*set)(Value),
                  Value value) {
  if (!button) return;
  button->OnPointerDownAction.Bind(input, set, value);
  // Value{} is the resting value: 0 for a pedal or the steering, false for the handbrake or the
  // boost.
  button->OnPointerUpAction.Bind(input, set, Value{});
}

void WhileTouched(ButtonCustom* button, CarControllerInput& input, void (CarControllerInput::*set)(bool)) {
  if (!button) return;
  button->OnPointerEnterAction.Bind(input, set, true);
  button->OnPointerExitAction.Bind(input, set, false);
}

/// The angle of the car's slide, while it is one that counter-steering can catch; else 0. A car that merely corners
/// also moves at an angle to its nose, but into the turn: following that would hold it in the turn for good.
float SlideAngle(const CarControllerInput* input) {
  constexpr float kLeastSlide = 10.f;
  const CarController* car = input ? input->Car().Get() : nullptr;
  if (!car || car->CurrentSpeed() <= 1.f) return 0.f;
  const float angle = car->VelocityAngle();
  // The slide counts when its angle and the car's yaw rate have opposite signs. An angle of 25 at
  // a yaw rate of -0.5 gives 25; at +0.5 the car is cornering and the result is 0, as it is for
  // angles of 8 or 95.
  const bool tailIsOut = angle * car->RB()->AngularVelocity().y < 0.f;
  return tailIsOut && std::abs(angle) > kLeastSlide && std::abs(angle) < kFullLock ? angle : 0.f;
}

/// A scheme that steers in every frame would leave its last value behind for the next one.
void Straighten(CarControllerInput* input) {
  if (input) input->SetSteer(0.f);
}

}  // namespace

void BaseControls::Init(CarControllerInput& userInput) {
  BindPedals(userInput);
  WhileTouched(HandBrakeBtn, userInput, &CarControllerInput::SetHandBrake);
  WhileTouched(BoostBtn, userInput, &CarControllerInput::SetBoost);
}

void BaseControls::BindPedals(CarControllerInput& userInput) {
  UserInput = userInput;
  WhilePressed(AccelerationBtn, userInput, &CarControllerInput::SetAcceleration, 1.f);
  WhilePressed(BrakeReverseBtn, userInput, &CarControllerInput::SetBrakeReverse, 1.f);
}

void ButtonControls::Init(CarControllerInput& userInput) {
  // Calls BindPedals rather than BaseControls::Init, which would also bind the handbrake and the
  // boost to a finger passing over them.
  BindPedals(userInput);
  WhilePressed(LeftSteerBtn, userInput, &CarControllerInput::SetSteer, -1.f);
  WhilePressed(RightSteerBtn, userInput, &CarControllerInput::SetSteer, 1.f);
  WhilePressed(HandBrakeBtn, userInput, &CarControllerInput::SetHandBrake, true);
  WhilePressed(BoostBtn, userInput, &CarControllerInput::SetBoost, true);
}

void AccelerometerControls::OnFrame() {
  if (!UserInput) return;
  // An x of 0.5 reads as 45 degrees, and the dead zone of 5 leaves 40. Over a MaxAngle of 45 that
  // is 0.889 of the lock, so the next line gives 80 degrees.
  const float tilt = MoveTowards(Input::Acceleration().x * kFullLock, 0.f, DeadZone);
  float angle = Clamp(tilt / MaxAngle, -1.f, 1.f) * kFullLock;
  // While the handbrake is on, the tilt alone steers. Otherwise a slide of 25 on top of those 80
  // makes 105, which the clamp below cuts to the full lock.
  if (UserInput->Car() && !UserInput->Car()->InHandBrake()) angle += SlideAngle(UserInput);
  const float target = Clamp(angle / kFullLock, -1.f, 1.f);
  horizontalAxis_ = Lerp(horizontalAxis_, target, Time::Delta() * AccelerometerLerpSpeed);
  UserInput->SetSteer(horizontalAxis_);
}

void AccelerometerControls::OnDisabled() { Straighten(UserInput); }

void SteerWheelUI::OnPointerDown(const PointerEvent& pointer) { grip_ = Vec2(Owner().Position()) - pointer.position; }

void SteerWheelUI::OnDisabled() {
  grip_.reset();
  angle_ = horizontal_ = 0.f;
}

void SteerWheelUI::OnFrame() {
  const float assist = SlideAngle(UserInput) / kFullLock;
  if (grip_) {
    const Vec2 grip = FromNearestFinger();
    // Only the turn since the last frame is added, so the wheel can be gripped anywhere without
    // jumping to the finger.
    const float turn = SignedAngle(Vec3(*grip_, 0.f), Vec3(grip, 0.f), kForward);
    angle_ = Clamp(angle_ + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
    grip_ = grip;
  } else {
    angle_ = MoveTowards(angle_, assist * MaxSteerWheelAngle, SteerWheelToDefaultSpeed * Time::Delta());
  }
  Owner().SetRotation(AngleAxis(angle_, kForward));
  horizontal_ = Clamp(assist - angle_ / MaxSteerWheelAngle, -1.f, 1.f);
}

Vec2 SteerWheelUI::FromNearestFinger() const {
  const Vec2 hub(Owner().Position());
  const std::span<const Touch> fingers = Input::Pointers();
  const auto nearest =
      std::ranges::min_element(fingers, {}, [&](const Touch& each) { return distance(each.position, hub); });
  // With no finger reported the old grip is returned, which makes the turn zero and leaves the
  // wheel where it is. Call this only while grip_ is set.
  return nearest == fingers.end() ? *grip_ : hub - nearest->position;
}

void SteerWheelControls::Init(CarControllerInput& userInput) {
  BaseControls::Init(userInput);
  // The wheel needs the input as well, because it reads the car's slide through it.
  SteerWheelUI->UserInput = userInput;
}

void SteerWheelControls::OnFrame() {
  if (UserInput) UserInput->SetSteer(SteerWheelUI->HorizontalControl());
}

void SteerWheelControls::OnDisabled() { Straighten(UserInput); }

}  // namespace Qz::UI
