// The three ways to drive by touch. Buttons that a scheme leaves empty are skipped.
#pragma once

#include <optional>

#include "engine/ui/pointer.h"

namespace Qz {

class ButtonCustom;
class CarControllerInput;

namespace UI {

/// What every scheme has: two pedals, a handbrake and a boost. Its object's name is the name shown to the player.
class BaseControls : public engine::Component {
 public:
  engine::Ref<ButtonCustom> AccelerationBtn, BrakeReverseBtn, HandBrakeBtn, BoostBtn;

  /// Binds the buttons to the input. The handbrake and the boost act while a finger is over them.
  virtual void Init(CarControllerInput& userInput);

 protected:
  void BindPedals(CarControllerInput& userInput);

  engine::Ref<CarControllerInput> UserInput;
};

/// Steers with two arrows. Its handbrake and boost act from press to release, so a KOV_Handbrake latches here.
class ButtonControls : public BaseControls {
 public:
  engine::Ref<ButtonCustom> LeftSteerBtn, RightSteerBtn;

  void Init(CarControllerInput& userInput) override;
};

class MyButtonControls : public ButtonControls {};

/// Steers by tilting the phone, and counter-steers a slide.
class AccelerometerControls : public BaseControls {
 public:
  float DeadZone = 5.f;   ///< Degrees of tilt that steer straight.
  float MaxAngle = 45.f;  ///< Further degrees to the full lock.
  float AccelerometerLerpSpeed = 500.f;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  float horizontalAxis_ = 0.f;
};

/// The steering wheel on the screen, turned by the finger that holds it. Let go, it returns to the middle, or into a
/// slide.
class SteerWheelUI : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  float MaxSteerWheelAngle = 180.f;
  float SteerWheelToDefaultSpeed = 360.f;  ///< Degrees a second.
  engine::Ref<CarControllerInput> UserInput;

  float HorizontalControl() const { return horizontal_; }

  void OnPointerDown(const engine::PointerEvent& pointer) override;
  void OnPointerUp(const engine::PointerEvent&) override { grip_.reset(); }

 private:
  void OnFrame() override;
  void OnDisabled() override;
  engine::Vec2 FromNearestFinger() const;

  std::optional<engine::Vec2> grip_;  ///< From the finger to the hub, while it is held.
  float angle_ = 0.f;                 ///< Anticlockwise.
  float horizontal_ = 0.f;
};

class SteerWheelControls : public BaseControls {
 public:
  engine::Ref<UI::SteerWheelUI> SteerWheelUI;

  void Init(CarControllerInput& userInput) override;

 private:
  void OnFrame() override;
  void OnDisabled() override;
};

}  // namespace UI
}  // namespace Qz
