#pragma once

#include <optional>

#include "game/vehicles/framework/car_control.h"
#include "game/vehicles/framework/rig/initialize_player.h"

namespace Qz {

class CarLighting;
enum class TurnsStates;

/// The player's hands and feet in the bound car. On-screen controls write to it through the setters; with UseKeys it
/// also reads the keyboard or a gamepad. Free drags become ViewDelta, for the camera.
class CarControllerInput : public InitializePlayer, public ICarControl {
 public:
  float HorizontalChangeSpeed = 10.f;  ///< How fast the steering follows its target, per second.
  /// Beside a phone's screen controls, each key acts only while it is held and as it is let go, and otherwise leaves
  /// what the screen set alone (a latched handbrake, a held pedal).
  bool UseKeys = false;
  bool UseBindingsFromInputManager = false;  ///< The gamepad's bindings in place of the keys.
  bool RotateCameraWithMousePressed = false;
  bool isTestMode = false;      ///< Turns the camera by touch on a desktop too.
  float testRotateSpeed = 1.f;  ///< ViewDelta per pixel of a drag.

  engine::Event<> OnChangeViewAction;
  /// A pedal key went down: beside the phone's controls it lets the latched handbrake off, as the pedals do.
  engine::Event<> OnPedalKeyDown;
  engine::Event<> OnDestroyAction;

  float Acceleration() const override { return acceleration_; }
  float BrakeReverse() const override { return brakeReverse_; }
  float Horizontal() const override { return horizontal_; }
  float Pitch() const override { return pitch_; }
  bool HandBrake() const override { return handBrake_; }
  bool Boost() const override { return boost_; }
  float TargetHorizontal() const { return targetHorizontal_; }
  engine::Vec2 ViewDelta() const { return viewDelta_; }
  bool ManualCameraRotation() const { return manualCameraRotation_; }
  bool IsFirstPlayer() const { return IsInitialized(); }

  void SetSteer(float value);
  void SetAcceleration(float value) { acceleration_ = value; }
  void SetBrakeReverse(float value) { brakeReverse_ = value; }
  void SetPitch(float value) { pitch_ = value; }
  void SetHandBrake(bool on) { handBrake_ = on; }
  void SetBoost(bool on) { boost_ = on; }
  void SetViewDelta(engine::Vec2 delta) { viewDelta_ = delta; }

  void NextGear();
  void PrevGear();
  void SwitchLights();
  void SwitchLeftTurnSignal();
  void SwitchRightTurnSignal();
  void SwitchAlarm();
  void ConnectTrailer();
  void ResetCar();
  void RestoreCar();
  void ChangeView() { OnChangeViewAction.Raise(); }
  void TryExitFromCar();

  static bool IsPointerOverUIObject(float x, float y);

  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void TurnViewByTouch();
  void TurnViewByMouse();
  /// True when the scene is being reloaded.
  bool ReadDebugKeys();
  void ReadKeys();
  void ReadGamePad();
  void Signal(TurnsStates state);

  engine::Ref<CarLighting> lighting_;
  float acceleration_ = 0.f;
  float brakeReverse_ = 0.f;
  float horizontal_ = 0.f;
  float targetHorizontal_ = 0.f;
  float pitch_ = 0.f;
  bool handBrake_ = false;
  bool boost_ = false;

  /// What the keys held in the last frame, for keys beside the screen's controls.
  struct Keys {
    float vertical = 0.f;
    float horizontal = 0.f;
    float pitch = 0.f;
    bool handBrake = false;
    bool boost = false;
  };
  Keys keys_;

  engine::Vec2 viewDelta_;
  std::optional<int> viewFinger_;
  bool manualCameraRotation_ = false;
  bool lookWithStick_ = false;
};

}  // namespace Qz
