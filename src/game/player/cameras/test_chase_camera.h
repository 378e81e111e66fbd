#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Qz {
class CarController;
class CarControllerInput;
}  // namespace Qz

/// A trial (deneme) chase camera. It takes the scene camera as MyCamera does, so a scene holds one of the two.
class CameraDeneme : public engine::Component {
 public:
  static inline engine::Event<bool> onCameraOverrideParent;

  bool b_parentIsOverridingNow = false;
  engine::Ref<Qz::CarControllerInput> UserControl;  ///< When none, the first in the scene.
  engine::Ref<engine::Object> cameraParent;         ///< The mount.
  engine::Ref<engine::Object> Horizontal;           ///< The pivot that the player turns.
  engine::Ref<engine::Object> LookPoint;
  bool action = false;  ///< The look point leads with steering and throttle, and reversing does not turn the view.
  bool fps = false;     ///< From the driver's eye.
  engine::Vec2 VerticalLimits{-15.f, 40.f};
  engine::Curve FPSCurve;  ///< From a frame's length to the share of the heading that it catches up.
  float minimumUp = 1.5f;  ///< The lowest height outside the driver's view.

  void OnArabaEnterExit(Qz::CarController* car);
  void CameraOverrideParent(bool value) { b_parentIsOverridingNow = value; }
  void ChangeView() { action = !action; }
  float FPSDeltaFactor() const { return FPSCurve.At(engine::Time::Delta()); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  void TurnView();
  void FollowCar();
  void LeadLook();
  void FitToCar();

  engine::Ref<Qz::CarController> carController;
  engine::Vec2 TargetRotation;  ///< Pitch and yaw.
  float _lookSide = 0.f;
};
