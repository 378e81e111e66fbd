#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class HingeJoint;
}  // namespace engine

namespace Qz {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

/// One way for a part to hang. Angles are degrees.
struct PartJoint {
  engine::Vec3 hingeAnchor;  ///< Both in the part's space.
  engine::Vec3 hingeAxis{1, 0, 0};
  bool useLimits = false;
  float minLimit = 0.f, maxLimit = 0.f, bounciness = 0.f;
  bool useSpring = false;
  float springTargetPosition = 0.f, springForce = 0.f, springDamper = 0.f;

  bool UseDetachSpeed = false;  ///< The wind pulls it open, and in the end off.
  float springTargetPositionMaxSpeed = 0.f, springForceMaxSpeed = 0.f;
  float maxDetachSpeed = 0.f;  ///< m/s
  int carDirection = 1;        ///< The way of travel in which the wind catches it.
  float DetachTime = 0.f;      ///< Seconds above that speed.
};

/// A door, bonnet or bumper: hits first leave it hanging on a hinge, and then it falls off. It takes no damage in its
/// first two seconds.
class DetachableObject : public engine::Component {
 public:
  float Mass = 0.1f, Drag = 0.f, AngularDrag = 0.05f;
  float LooseForce = 1.f;         ///< The damage that loosens it; at 0 it is loose from the start.
  float BreakForce = 25.f;        ///< Newtons on the hinge.
  std::vector<PartJoint> Joints;  ///< One is drawn by lot. Without any it just falls.
  std::vector<engine::Vec3> DamageCheckPoints{engine::Vec3{}};
  bool UseLoseHealth = true;  ///< Hits add up.
  bool DisableCollidersBeetwenLoseAndDetach = false;

  void SetDamageForce(float force);
  void SetAsLoose();
  void OnJointBreak();
  void RestoreObject();

  bool IsLoose() const { return loose_; }
  bool IsDetached() const { return detached_; }
  engine::Ref<engine::HingeJoint> Hinge() const { return hinge_; }
  engine::Vec3 InitialPos() const { return initialPose_.position; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;

  void AdditionalStartTime();
  void Hang(const PartJoint& joint);
  void RemoveHinge();
  bool IsTorn() const;
  /// Whether the wind has won.
  bool CatchWind();
  void EnableColliders(bool enabled);

  std::vector<engine::Ref<DamageableObject>> DestroyableChilds;
  std::vector<std::pair<engine::Ref<engine::Collider>, bool>> CollidersWithState;
  engine::Ref<engine::Body> RB, ParentBody;
  engine::Ref<VehicleDamageController> damage_;
  engine::Ref<VehicleController> Vehicle;
  engine::Ref<engine::Object> InitialParent;
  engine::Pose initialPose_;  ///< Local.

  engine::Ref<engine::HingeJoint> hinge_;
  PartJoint chosenJoint;
  engine::Vec3 OnStartJointPos;  ///< In the parent's space.
  float LooseHealth = 0.f;
  float DetachTimer = 0.f;
  bool ready_ = false;
  bool loose_ = false;
  bool detached_ = false;
  bool ChildsIsDestroyed = false;
};

}  // namespace Qz
