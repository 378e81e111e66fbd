#pragma once

#include "engine/scene/component.h"

/// The arrow that points at the player's next goal. It sits on an object that stays active.
class MissionHelper_Arrow : public engine::Component {
 public:
  static inline engine::Ref<MissionHelper_Arrow> instance;

  engine::Ref<engine::Object> arrowParent;  ///< These two show while there is a target.
  engine::Ref<engine::Object> TargetImage;
  engine::Ref<engine::Object> arrow;  ///< Turns its z axis to the target.

  /// None hides the arrow.
  void SetTarget(engine::Object* goal);
  engine::Ref<engine::Object> target() const { return target_; }

 private:
  void OnCreate() override { instance = this; }
  void OnLateFrame() override;

  engine::Ref<engine::Object> target_;
  engine::Vec3 lookPos_;
};
