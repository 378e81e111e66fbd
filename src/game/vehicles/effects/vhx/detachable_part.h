#pragma once

#include "engine/physics/joint.h"

/// A joint's settings and its object's place, kept so that a broken one can be made again.
struct VHX_Joint {
  engine::Ref<engine::Body> connectedBody;
  engine::Vec3 anchor, axis;
  engine::JointFreedom freedom;
  engine::Pose orgLocalPose;
  engine::Ref<engine::Object> orgParent;

  void GetProperties(const engine::SixAxisJoint& joint);
  void SetProperties(engine::SixAxisJoint& joint) const;
  static void LockPart(engine::SixAxisJoint& joint);
};

/// A bonnet, door or bumper of a VHX car, with a body and a SixAxisJoint of its own. Hits weaken it until it swings
/// loose and falls off.
class VHX_DetachablePart : public engine::Component {
 public:
  enum class Type { Hood, Trunk, Door, Bumper_F, Bumper_R };

  Type partType = Type::Hood;
  engine::Ref<engine::Object> COM;
  bool lockAtStart = true;
  float strength = 100.f;
  bool isBreakable = true;
  int loosePoint = 35;  ///< The strength at which it swings.
  int detachPoint = 0;
  float deactiveAfterSeconds = 5.f;  ///< Once it has fallen.
  engine::Vec3 addTorqueAfterLoose;  ///< Per m/s of forward speed.
  bool dontAffectVehiclePhysics = true;

  bool IsBroken() const { return broken; }
  void OnCollision(float impulse);
  /// A fallen part takes two: one to put it back and one to make it strong.
  void OnRepair();

 private:
  void OnStart() override;
  void OnFrame() override;
  engine::Routine LockAfterStep();
  void DropOneEnd();

  engine::Ref<engine::SixAxisJoint> joint;
  engine::Ref<engine::Body> rigid;
  std::optional<VHX_Joint> jointProperties;
  float orgStrength = 100.f;
  bool broken = false;
  bool anchorSet = false;
};
