/*
 * Takes a part off its vehicle in two stages, first hanging on a hinge and then free, and puts it
 * back on repair. Damage comes in through SetDamageForce; when there is enough, SetAsLoose gives
 * the part its own body and Hang ties that to the parent body. OnFrame then watches the hinge
 * until OnJointBreak lets the part go. The flags ready_, loose_ and detached_ keep the order: no
 * stage starts before AdditionalStartTime has run, and none is entered twice until RestoreObject
 * clears the flags.
 */
#include "game/vehicles/effects/damage/detachable_object.h"

#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "game/foundation/object_helpers.h"
#include "game/vehicles/effects/damage/damageable_object.h"
#include "game/vehicles/effects/damage/vehicle_damage_controller.h"
#include "game/vehicles/framework/vehicle_controller.h"

using namespace engine;

namespace Qz {
namespace {

constexpr float kStartDelay = 2.f;
constexpr float kTearingGap = 0.5f;  ///< Metres between the two halves of the hinge.

}  // namespace

void DetachableObject::OnStart() {
  CallAfter("AdditionalStartTime", kStartDelay, &DetachableObject::AdditionalStartTime);
}

void DetachableObject::AdditionalStartTime() {
  DestroyableChilds = Owner().GetAllBelow<DamageableObject>(Include::kInactiveToo);
  // The first state is kept because EnableColliders switches them all alike, while RestoreObject
  // must not turn on a collider that began switched off.
  for (const Ref<Collider>& collider : Owner().GetAllBelow<Collider>(Include::kInactiveToo)) {
    CollidersWithState.emplace_back(collider, collider->IsEnabled());
  }
  ParentBody = TransformExtensions::GetTopmostParentComponent<Body>(Owner());
  damage_ = Owner().GetAbove<VehicleDamageController>();
  if (damage_) Vehicle = damage_->Owner().Get<VehicleController>();
  InitialParent = Owner().Parent();
  initialPose_ = {Owner().LocalPosition(), Owner().LocalRotation()};
  LooseHealth = LooseForce;
  ready_ = true;
  if (LooseForce == 0.f) SetAsLoose();
}

// With UseLoseHealth hits add up: at LooseForce 1, hits of 0.4, 0.4 and 0.3 leave 0.6, 0.2 and
// -0.1, so the third loosens the part. Otherwise a single hit must reach LooseForce by itself.
void DetachableObject::SetDamageForce(float force) {
  if (!ready_ || loose_ || LooseForce <= 0.f) return;
  if (UseLoseHealth) LooseHealth -= force;
  if (UseLoseHealth ? LooseHealth <= 0.f : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
  if (!ready_ || std::exchange(loose_, true)) return;
  RB = Owner().GetOrAdd<Body>();
  RB->SetMass(Mass).SetLinearDamping(Drag).SetAngularDamping(AngularDrag).SetKinematic(false);
  if (DisableCollidersBeetwenLoseAndDetach) {
    // It still swings with the weight of its shape.
    EnableColliders(true);
    RB->SetCentreOfMass(RB->CentreOfMass()).SetInertia(RB->Inertia());
    EnableColliders(false);
  }
  // No hinge is made on this path, so the next OnFrame finds the part torn and completes the fall.
  if (!ParentBody) return Owner().SetParent(nullptr);

  // The part's mass moves from the vehicle's body to its own, so the total stays the same.
  ParentBody->SetMass(ParentBody->Mass() - Mass);
  // The velocity at the part's own position includes the vehicle's turning, so the part sets off
  // without a jerk.
  RB->SetVelocity(ParentBody->VelocityAt(Owner().Position()));
  RB->SetAngularVelocity(ParentBody->AngularVelocity());
  if (!Joints.empty()) Hang(Joints[Dice().Range(0, int(Joints.size()))]);
}

void DetachableObject::Hang(const PartJoint& joint) {
  chosenJoint = joint;
  const Vec3 anchor = Owner().PointToWorld(joint.hingeAnchor);
  hinge_ = Owner().Add<HingeJoint>();
  hinge_->anchor = joint.hingeAnchor;
  hinge_->axis = joint.hingeAxis;
  hinge_->connectedAnchor = ParentBody->Owner().PointToLocal(anchor);
  hinge_->useLimits = joint.useLimits;
  hinge_->minAngle = joint.minLimit;
  hinge_->maxAngle = joint.maxLimit;
  hinge_->bounce = joint.bounciness;
  hinge_->useSpring = joint.useSpring;
  hinge_->spring = {joint.springForce, joint.springDamper, joint.springTargetPosition};
  hinge_->breakForce = BreakForce;
  hinge_->broke.Bind(this, &DetachableObject::OnJointBreak);
  hinge_->Connect(ParentBody);
  OnStartJointPos = Owner().Parent()->PointToLocal(anchor);
}

void DetachableObject::OnFrame() {
  if (!loose_) return;
  if (!std::exchange(ChildsIsDestroyed, true)) {
    for (const Ref<DamageableObject>& child : DestroyableChilds) {
      if (child) child->Kill();
    }
  }
  // IsTorn must come first: it returns true when there is no hinge, and CatchWind uses hinge_
  // unchecked.
  if (IsTorn() || CatchWind()) OnJointBreak();
}

bool DetachableObject::IsTorn() const {
  if (!hinge_) return true;
  const Ref<Object> parent = Owner().Parent();
  return parent &&
         glm::distance(parent->PointToWorld(OnStartJointPos), Owner().PointToWorld(hinge_->anchor)) > kTearingGap;
}

bool DetachableObject::CatchWind() {
  const PartJoint& joint = chosenJoint;
  if (!joint.UseDetachSpeed || !Vehicle) return false;
  const float speed = Vehicle->CurrentSpeed();
  const bool caught = joint.carDirection * Vehicle->VehicleDirection() >= 0;
  hinge_->useSpring = true;
  // Stiffness grows with speed: between forces of 0 and 100 with maxDetachSpeed 20, it is 50 at 10
  // m/s.
  hinge_->spring.stiffness =
      Lerp(joint.springForce, joint.springForceMaxSpeed, InverseLerp(0.f, joint.maxDetachSpeed, speed));
  hinge_->spring.target = caught ? joint.springTargetPositionMaxSpeed : joint.springTargetPosition;

  const bool pulling = caught && speed > joint.maxDetachSpeed;
  // The time must be unbroken: one frame at or below the speed, or travelling the other way,
  // starts the count again.
  DetachTimer = pulling ? DetachTimer + Time::Delta() : 0.f;
  return pulling && DetachTimer >= joint.DetachTime;
}

// Reached from the hinge's broke event as well as from OnFrame; whichever comes first does the
// work.
void DetachableObject::OnJointBreak() {
  if (!ready_ || std::exchange(detached_, true)) return;
  SetEnabled(false);
  if (hinge_) RB->SetVelocity(RB->Velocity() * 0.5f);
  RemoveHinge();
  EnableColliders(true);
  Owner().SetParent(nullptr);
}

void DetachableObject::RemoveHinge() {
  if (!hinge_) return;
  // Destroy takes effect at the end of the frame, so disabling the hinge first makes it let go at
  // once.
  hinge_->SetEnabled(false);
  std::exchange(hinge_, nullptr)->Destroy();
}

void DetachableObject::EnableColliders(bool enabled) {
  for (const auto& [collider, atStart] : CollidersWithState) {
    if (collider) collider->SetEnabled(enabled);
  }
}

void DetachableObject::OnContactBegin(const Contact& contact) {
  if (!loose_ || detached_) return;
  if (damage_) damage_->TakeCollision(contact, false);
  if (Vehicle) Vehicle->CollisionAction.Raise(*Vehicle, contact);
}

void DetachableObject::RestoreObject() {
  if (!ready_) return;
  RemoveHinge();
  if (RB) {
    // It lasts until the end of the frame, and must ride along until then.
    RB->SetKinematic(true);
    // With LooseForce 0 the body is kept, since SetAsLoose below takes it up again in this same
    // frame.
    if (LooseForce > 0.f) std::exchange(RB, nullptr)->Destroy();
  }
  SetEnabled(true);
  loose_ = detached_ = ChildsIsDestroyed = false;
  DetachTimer = 0.f;
  LooseHealth = LooseForce;
  // The parent must be back before the pose is set, because the stored pose is local to it.
  if (Owner().Parent() != InitialParent) Owner().SetParent(InitialParent);
  Owner().SetLocalPose(initialPose_.position, initialPose_.rotation);
  for (const auto& [collider, atStart] : CollidersWithState) {
    if (collider) collider->SetEnabled(atStart);
  }
  if (LooseForce == 0.f) SetAsLoose();
}

}  // namespace Qz
