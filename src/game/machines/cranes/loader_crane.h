// The crane on a loader trailer, which the player works from the control panel.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/machines/motion.h"

namespace engine {
class Rope;
class SoundSource;
}  // namespace engine
class TrailerLoad;

/// On the crane's turning base. Each move is one frame's worth, in the direction -1 or 1.
class KOV_CraneController : public engine::Component {
 public:
  float baseSpeed = 0.f;                 ///< Degrees a second, of the base and of the arm.
  engine::Ref<engine::Object> armRoot;   ///< Pitches about its own x axis.
  float minArmUp = 0.f, maxArmUp = 0.f;  ///< The arc of angles, in 0..360, that the arm may NOT enter.
  engine::Ref<engine::Rope> rope;
  float minRopeLen = 0.f, maxRopeLen = 0.f;  ///< Of its length multiplier.
  std::vector<CraneArmConfig> craneArm;      ///< They slide along their local z axis.
  float armSpeed = 0.f;
  engine::Ref<engine::SoundSource> craneAudio;

  void SetCraneArmLength(int dir);
  void SetRopeLength(int dir);
  void SetBaseRotation(int dir);
  void SetCraneArmUpLen(int dir);
  void CraneButtonUp();
  /// Starts the motor's sound at about that pitch, unless it is running.
  void PlayCraneSound(float value, float pitchExtrude);
};

/// The trigger on the crane's hook. Empty, it picks up the load it touches and hangs it, shrunk, on its child 0; at the
/// trailer's bed it hands the load over, if the bed takes it.
class KOV_CraneHook : public engine::Component {
 public:
  engine::Ref<engine::SoundSource> attachSound;
  engine::Ref<TrailerLoad> loaderTrailer;
  engine::LayerMask mask = 0;  ///< The layers of the loads and of the bed.

  engine::Ref<engine::Object> oth() const { return carried_; }
  /// Whether what it carries is a crop.
  bool isLoadAttached() const { return carried_ && carriesCrop_; }

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void PickUp(engine::Collider& load);
  void HandOver();

  engine::Ref<engine::Object> carried_;
  bool carriesCrop_ = false;
};

/// A telescoping arm for testing: W extends it and S draws it in.
class Crane_Arm : public engine::Component {
 public:
  std::vector<CraneArmConfig> craneArm;
  float speed = 1.f;

 private:
  void OnFrame() override;
};
