#pragma once

#include "game/player/on_foot/character.h"

/// On a steering wheel: keeps the driver's hands on its rim, and their eyes on the bend.
class SteeringHands : public engine::Component {
 public:
  engine::Ref<engine::Object> SteerIkTarget;  ///< Beside the wheel, and rolls with it up to `maxAngle`.
  engine::Ref<engine::Object> LeftTarget;     ///< Both below SteerIkTarget.
  engine::Ref<engine::Object> RightTarget;
  float maxAngle = 30.f;
  IkTargetInfo IkTargets;  ///< The driver's.
  bool controllable = false;

  void SetControl(bool on);
  /// Limits an angle of 0..360 to `from` (negative) and `to`.
  static float ClampAngle(float angle, float from, float to);

 private:
  void OnStart() override;
  engine::Routine TakeLocalTargets();
  void TakeOwnersTargets();
  engine::Routine Follow();
  void Place(float steering);

  engine::RoutineHandle following_;
};
