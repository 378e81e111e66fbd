/*
 * Hands the component's calls on to its link, which does the holding. Enabling enters the link in
 * the simulation and disabling takes it out; both then wake the bodies, so that sleeping ones
 * respond to being held or let go.
 */
#include "engine/physics/joint.h"

#include "engine/physics/links/joint_link.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

Joint::Joint() : link_(std::make_unique<JointLink>(*this)) {}

Joint::~Joint() = default;

void Joint::Connect(Body* other) { link_->Connect(other); }
Ref<Body> Joint::ConnectedBody() const { return link_->connected; }
bool Joint::IsBroken() const { return link_->broken; }
Vec3 Joint::Force() const { return link_->force; }
Vec3 Joint::Torque() const { return link_->torque; }
Vec3 Joint::Angles() const { return link_->Angles(); }

void Joint::OnEnabled() {
  Simulation::Get().Add(*link_);
  link_->WakeBodies();
}

void Joint::OnDisabled() {
  Simulation::Get().Remove(*link_);
  link_->WakeBodies();
}

JointFreedom HingeJoint::Freedom() const {
  JointFreedom freedom;
  // The slides and the turns about y and z stay locked by default.
  freedom.angular[0] = {useLimits ? Motion::kLimited : Motion::kFree, minAngle, maxAngle, bounce,
                        useSpring ? spring : JointSpring{}};
  return freedom;
}

}  // namespace engine
