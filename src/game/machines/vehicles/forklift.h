#pragma once

#include "engine/scene/component.h"
#include "game/missions/quest_type.h"

/// Says what a pallet holds.
class PaletteObjes : public engine::Component {
 public:
  QuestType type = QuestType::None;
};

/// Beside the trigger on the forks: takes the pallet that they drive into, and keeps it until a drop-off point does.
class Forklift_Trigger : public engine::Component {
 public:
  engine::Ref<engine::Object> attach_point;
  engine::Ref<engine::Object> lift_collider;  ///< The solid forks; off while they carry.

  /// Readies the forks again, after a second. The caller has removed the pallet.
  void DetachContainer();
  engine::Ref<engine::Object> AttachedContainer() const { return pallet_; }

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void CoolDownForAttachment();

  engine::Ref<engine::Object> pallet_;
  bool coolingDown_ = false;
};

/// Raises and lowers the forks for the control panel, and for the keys Page Up and Page Down. One to a scene.
class KOV_Forklift : public engine::Component {
 public:
  engine::Ref<engine::Object> Arm;  ///< The fork carriage; it slides along local y.
  engine::Ref<Forklift_Trigger> trigger;
  float LiftMin = 0.f, LiftMax = 0.f;
  float liftSpeed = 0.f;  ///< m/s.

  /// One frame's worth, up for 1 and down for -1.
  void ForkliftToggle(int dir);
  void DetachForklift() { trigger->DetachContainer(); }

 private:
  void OnStart() override;
  void OnFrame() override;
};
