// The harbour's gantry crane.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}  // namespace engine

/// The grab, beside its trigger. Armed, it takes the container it touches; after letting go it rests for a second.
class HarbCraneTrigger : public engine::Component {
 public:
  engine::Ref<engine::Object> attach_point;

  /// Not resting, and it has touched a container at some time.
  bool IsAttachable() const { return !coolingDown_ && contacted_; }
  /// Arms it.
  void AttachContainer();
  /// Disarms it, and drops what it holds.
  void DetachContainer();
  engine::Ref<engine::Object> AttachedContainer() const { return container_; }

 private:
  void OnTriggerStay(engine::Collider& other) override;
  void CoolDownForAttachment();

  engine::Ref<engine::Object> container_;
  bool armed_ = false;
  bool coolingDown_ = false;
  bool contacted_ = false;
};

/// Worked by keys for as long as it is enabled: the up and down arrows travel along the parent's z axis, A and D move
/// the cabin, W and S the arm, and X grabs or lets go.
class KOV_CraneHarbour : public engine::Component {
 public:
  engine::Ref<engine::Object> Cabine;  ///< Slides along local x.
  engine::Ref<engine::Object> Arm;     ///< Slides along local y.
  float cabine_min = 0.f, cabine_max = 0.f;
  float arm_min = 0.f, arm_max = 0.f;
  engine::Ref<HarbCraneTrigger> trigger;
  float minZ = 0.f, maxZ = 0.f;
  std::vector<engine::Ref<engine::Object>> Wheels;
  engine::Vec3 wheel_rot;  ///< The wheels' local angles.
  float wheelSpeed = 0.f;  ///< Degrees a second.
  float moveSpeed = 0.f;   ///< m/s; forward, only as much of it as the gantry faces the world's z axis.
  /// Hang from the cabin to the arm: each is drawn between its two points, the first in the cabin's space and the
  /// second in the arm's.
  struct Cable {
    engine::Ref<engine::LineRenderer> line;
    engine::Vec3 onCabin, onArm;
  };
  std::vector<Cable> cables;

  void WheelRots(float dir);

 private:
  void OnLateFrame() override;
  void Travel();
  void DrawCables() const;

  bool grabbing_ = false;
};
