// The crane truck, and the controls that work it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/machines/motion.h"

namespace engine {
class Rope;
}
class OverlapSphereForCraneAttach;

/// The crane's moving parts, on the truck's root.
class CraneTruckController : public engine::Component {
 public:
  engine::Ref<engine::Object> CabinTransform;    ///< Turns about its own z axis.
  engine::Ref<engine::Object> MainArmTransform;  ///< Pitches about its own x axis; a smaller angle raises it.
  float mainArmMinAngle = 0.f;                   ///< Both as angles read back: within 0..90, or within 270..360.
  float mainArmMaxAngle = 0.f;
  engine::Ref<engine::Rope> rope;
  std::vector<CraneArmConfig> craneArm;  ///< They slide along their local y axis.
  engine::Event<> CraneAttachedEvent;    ///< A point was hooked.

  void CraneAttached(bool value) {
    if (value) CraneAttachedEvent.Raise();
  }
};

/// On the crane-truck controls of the HUD: moves the crane of the truck that the player drives, in real time.
/// Directions are -1 or 1. After a button is let go the crane runs on for half a second.
class CraneTruckInput : public engine::Component {
 public:
  void CraneMainArmRotation(int direction) { Press(motion_.mainArm, direction); }
  void CraneCabinRotation(int direction) { Press(motion_.cabin, direction); }
  void PulleyRopeLength(int direction) { Press(motion_.rope, direction); }
  void ChildArmLength(int direction) { Press(motion_.segments, direction); }
  void ButtonUp();
  /// The left stick turns the cabin and pitches the arm; the right one slides the segments and works the rope.
  void CraneMotorL(float x, float y);
  void CraneMotorR(float x, float y);

  /// Opens or closes the search for points.
  void ActiveHookReceiver();
  /// No point lets go.
  void AttachCraneToPoint(engine::Object* point);

 private:
  struct Motion {
    bool pressed = false;
    int mainArm = 0, segments = 0, cabin = 0, rope = 0;
  };

  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  void TakeTruck(Qz::CarController* car);
  void Press(int& axis, int direction);
  void FollowStick(float x, float y);
  engine::Routine CraneMainArmMotor();
  engine::Routine RunOn();
  void Move(const CraneTruckController& truck) const;

  engine::Ref<CraneTruckController> truck_;
  Motion motion_;
  bool motorIsOn_ = false;
  bool enableReceive_ = false;
};

/// Lets things in the scene reach the crane truck's controls.
class KOV_SceneVehicles : public engine::Component {
 public:
  static inline engine::Ref<KOV_SceneVehicles> instance;

  engine::Ref<CraneTruckController> craneTruckController;  ///< Of the car that the player sits in.
  engine::Ref<CraneTruckInput> craneTruckInput;

  void AttachToAttachPoint(engine::Object* point) { craneTruckInput->AttachCraneToPoint(point); }

 private:
  void OnCreate() override;
};
