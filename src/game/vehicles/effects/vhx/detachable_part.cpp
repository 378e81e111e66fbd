/*
 * Wears a part down from locked to swinging to fallen. OnStart records the joint's settings and
 * then locks it; OnCollision lowers the strength, gives the recorded freedom back at loosePoint
 * and destroys the joint at detachPoint. OnRepair uses the same record to rebuild or relock it.
 */
#include "game/vehicles/effects/vhx/detachable_part.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"

using namespace engine;

namespace {

constexpr float kStrengthPerImpulse = 5.f;
constexpr float kSettlingSeconds = 0.5f;

}  // namespace

void VHX_Joint::GetProperties(const SixAxisJoint& joint) {
  const Object& part = joint.Owner();
  *this = {joint.ConnectedBody(), joint.anchor, joint.axis, joint, {part.LocalPosition(), part.LocalRotation()},
           part.Parent()};
}

void VHX_Joint::SetProperties(SixAxisJoint& joint) const {
  // The parent comes before the pose, because the pose is relative to it.
  joint.Owner().SetParent(orgParent);
  joint.Owner().SetLocalPose(orgLocalPose.position, orgLocalPose.rotation);
  joint.anchor = anchor;
  joint.axis = axis;
  // Assigns just the JointFreedom base, leaving the joint's other members as they are.
  static_cast<JointFreedom&>(joint) = freedom;
  joint.Connect(connectedBody);
}

void VHX_Joint::LockPart(SixAxisJoint& joint) {
  joint.linear.fill(Motion::kLocked);
  for (JointFreedom::Turn& turn : joint.angular) turn.motion = Motion::kLocked;
}

void VHX_DetachablePart::OnStart() {
  joint = Owner().Get<SixAxisJoint>();
  rigid = Owner().Get<Body>();
  orgStrength = strength;
  CallAfter("SetRigid", kSettlingSeconds, [this] { rigid->SetKinematic(false); });
  if (!joint) {
    LogWarning("Configurable Joint not found for {}!", Owner().Name());
    return SetEnabled(false);
  }
  joint->connectedMassScale = dontAffectVehiclePhysics ? 0.f : 1.f;
  if (COM) rigid->SetCentreOfMass(Owner().PointToLocal(COM->Position()));
  // Must come before any LockPart, or the locked state would be recorded as the part's freedom.
  jointProperties.emplace().GetProperties(*joint);
  if (lockAtStart) StartRoutine(LockAfterStep());
}

Routine VHX_DetachablePart::LockAfterStep() {
  co_await NextPhysicsStep();
  if (joint) VHX_Joint::LockPart(*joint);
}

void VHX_DetachablePart::OnCollision(float impulse) {
  if (broken) return;
  // An impulse of 4 takes 20 off, so a part at 100 drops to 80; a total of 13 brings it to the
  // default loosePoint of 35.
  strength = std::max(0.f, strength - kStrengthPerImpulse * impulse);
  if (!joint) return;
  // The flag is set only once the strength is low enough, so the anchor moves on the first such
  // hit and not on later ones.
  if (strength <= float(loosePoint) && !std::exchange(anchorSet, true)) DropOneEnd();

  if (isBreakable && strength <= float(detachPoint)) {
    broken = true;
    std::exchange(joint, nullptr)->Destroy();
    // Otherwise the fallen part would still hang below the car in the scene.
    Owner().SetParent(nullptr);
    CallAfter("Vanish", deactiveAfterSeconds, [this] { Owner().SetActive(false); });
  } else if (strength <= float(loosePoint)) {
    static_cast<JointFreedom&>(*joint) = jointProperties->freedom;
    rigid->SetKinematic(false);
  }
}

void VHX_DetachablePart::DropOneEnd() {
  if (partType != Type::Bumper_F && partType != Type::Bumper_R) return;
  joint->anchor.x = Dice().Range(0.5f, 0.8f) * (Dice().Chance(0.5f) ? -1.f : 1.f);
  joint->Connect(joint->ConnectedBody());
}

void VHX_DetachablePart::OnFrame() {
  if (Time::Frame() % 2 != 0 || broken || addTorqueAfterLoose == Vec3{} || strength > float(loosePoint)) return;
  // Scaled by the part's own forward speed, so the torque reverses when the car backs up.
  rigid->AddLocalTorque(addTorqueAfterLoose * Owner().DirectionToLocal(rigid->Velocity()).z);
}

void VHX_DetachablePart::OnRepair() {
  // Nothing was recorded if OnStart hasn't run or found no joint.
  if (!jointProperties) return;
  // A part put back within the delay would otherwise still be hidden.
  CancelCalls("Vanish");
  Owner().SetActive(true);
  if (!joint) {
    joint = Owner().Add<SixAxisJoint>();
    joint->connectedMassScale = dontAffectVehiclePhysics ? 0.f : 1.f;
    // Leaves broken set and the strength low, so hits are ignored until the next call finds a
    // joint and finishes the repair.
    return jointProperties->SetProperties(*joint);
  }
  broken = false;
  strength = orgStrength;
  VHX_Joint::LockPart(*joint);
}
