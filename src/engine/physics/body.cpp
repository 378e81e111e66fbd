/*
 * Turns script calls into changes of a BodyState, which the physics simulation shares. Values that
 * are not finite are refused and leave the state as it was. Lasting forces add up in the state's
 * force and torque, while the instant modes go through SetVelocity and SetAngularVelocity; all of
 * these pass Stirs, which decides whether a sleeping body wakes. What depends on colliders or true
 * poses is read through Synced, so that pending scene changes count first.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation/refusal.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

// Also keeps the division by mass in AddForce finite: a mass of 0 or less becomes one gram.
constexpr float kLeastMass = 1e-3f;
constexpr int kMostIterations = 40;
/// Scripts write back the velocity they read and add forces that are all but zero. Below these, in m/s and m/s², that
/// keeps no body awake.
constexpr float kFaintSpeed = 0.005f;
constexpr float kFaintAcceleration = 0.02f;

/// The body's state, with whatever scripts have done to the scene taken into account.
BodyState& Synced(const Body& body) {
  Simulation::Get().Sync();
  return BodyState::Of(body);
}

bool IsInstant(ForceMode mode) { return mode == ForceMode::kImpulse || mode == ForceMode::kVelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::kAcceleration || mode == ForceMode::kVelocityChange; }

/// Whether a change of that size acts on the body, which it wakes unless it is faint.
bool Stirs(BodyState& state, Vec3 change, float faint) {
  // Waking comes before the test, so a strong change acts on a sleeping body at once. A faint one
  // is dropped while the body sleeps but still counts while it is awake.
  if (glm::length(change) > faint) state.Wake();
  return state.IsDynamic() && state.IsAwake();
}

// Only a running kinematic body that is its own carrier gets a destination to travel to. One that
// rides on another body, is dynamic or is off has its object placed there at once.
void MoveTo(Body& body, const Pose& pose) {
  if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) return ReportRefusal(body, "a pose");
  BodyState& state = Synced(body);
  if (body.IsRunning() && state.kinematic && &state.Carrier() == &state) {
    state.destination = {pose.position, glm::normalize(pose.rotation)};
  } else {
    body.Owner().SetPose(pose.position, pose.rotation);
  }
}

}  // namespace

Body::Body(float mass) : state_(std::make_unique<BodyState>(*this)) {
  // std::max would let a NaN through, since comparing with it is false, so this check has to come
  // first.
  if (!std::isfinite(mass)) throw Fault("a body's mass is not finite");
  state_->mass = std::max(mass, kLeastMass);
  WatchPose();
}

Body::~Body() = default;

float Body::Mass() const { return state_->mass; }

Body& Body::SetMass(float mass) {
  if (!Accepts(*this, mass, "a mass")) return *this;
  state_->mass = std::max(mass, kLeastMass);
  state_->NoteNewShape();
  return *this;
}

// Synced because, until a centre is set, it follows from the colliders, which scripts may just
// have changed. Mass needs no such step.
Vec3 Body::CentreOfMass() const { return Synced(*this).LocalCentre(); }

Body& Body::SetCentreOfMass(Vec3 local) {
  if (!Accepts(*this, local, "a centre of mass") || state_->authoredCentre == local) return *this;
  state_->authoredCentre = local;
  state_->NoteNewShape();
  return *this;
}

Vec3 Body::WorldCentreOfMass() const { return Position() + Rotation() * CentreOfMass(); }

Vec3 Body::Inertia() const { return Synced(*this).Inertia(); }

Body& Body::SetInertia(Vec3 inertia) {
  if (!Accepts(*this, inertia, "an inertia")) return *this;
  // Each axis has its own floor: {0, 2, -1} becomes {1e-6, 2, 1e-6}.
  state_->authoredInertia = glm::max(inertia, 1e-6f);
  state_->NoteNewShape();
  return *this;
}

float Body::LinearDamping() const { return state_->linearDamping; }

Body& Body::SetLinearDamping(float damping) {
  if (Accepts(*this, damping, "a damping")) state_->linearDamping = std::max(damping, 0.f);
  return *this;
}

float Body::AngularDamping() const { return state_->angularDamping; }

Body& Body::SetAngularDamping(float damping) {
  if (Accepts(*this, damping, "a damping")) state_->angularDamping = std::max(damping, 0.f);
  return *this;
}

bool Body::UsesGravity() const { return state_->usesGravity; }

Body& Body::SetUsesGravity(bool uses) {
  // Only a real change wakes it. Without this, a body asleep in mid-air would stay there after
  // gravity is switched on.
  if (std::exchange(state_->usesGravity, uses) != uses) Wake();
  return *this;
}

bool Body::IsKinematic() const { return state_->kinematic; }

Body& Body::SetKinematic(bool kinematic) {
  if (kinematic == state_->kinematic) return *this;
  state_->Wake();
  state_->Sleep(0);
  state_->kinematic = kinematic;
  // A target left from before must not pull the body along once it is kinematic again.
  state_->destination.reset();
  state_->NoteNewShape();
  // The flag matters to the colliders too: a MeshCollider uses its hull on a dynamic body, but may
  // use its triangles on a kinematic one.
  if (IsRunning()) ColliderState::NoteBelow(Owner(), ColliderState::kPlaceInTree);
  return *this;
}

Body& Body::SetInterpolated(bool interpolated) {
  state_->interpolated = interpolated;
  return *this;
}

Vec3 Body::Velocity() const { return state_->velocity; }

void Body::SetVelocity(Vec3 velocity) {
  if (!Accepts(*this, velocity, "a velocity")) return;
  // What counts is the difference from the present velocity. On a body sleeping at rest, 0.004 m/s
  // is ignored and 0.006 wakes it.
  if (Stirs(*state_, velocity - state_->velocity, kFaintSpeed)) state_->velocity = velocity;
}

Vec3 Body::AngularVelocity() const { return state_->angularVelocity; }

void Body::SetAngularVelocity(Vec3 velocity) {
  if (!Accepts(*this, velocity, "an angular velocity")) return;
  if (Stirs(*state_, velocity - state_->angularVelocity, kFaintSpeed)) state_->angularVelocity = velocity;
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const { return Synced(*this).Carrier().VelocityAt(worldPoint); }

void Body::AddForce(Vec3 force, ForceMode mode) {
  if (!Accepts(*this, force, "a force")) return;
  // The change is in m/s² or m/s, so that the faint limits mean the same for any mass. At 10 kg, a
  // force of 50 and an acceleration of 5 both give 5 here and add 50 N below.
  const Vec3 change = IgnoresMass(mode) ? force : force / Mass();
  if (IsInstant(mode)) return SetVelocity(Velocity() + change);
  if (Stirs(*state_, change, kFaintAcceleration)) state_->force += change * Mass();
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  // One check serves both vectors, as a NaN or infinity in either carries into the sum.
  if (!Accepts(*this, force + worldPoint, "a force")) return;
  // The mass goes in here, so AddTorque is given a true torque and one of the two modes that heed
  // inertia. An acceleration of 3 on 2 kg, at right angles to an arm of 1 m, gives 6 N·m.
  const Vec3 torque = glm::cross(worldPoint - WorldCentreOfMass(), IgnoresMass(mode) ? force * Mass() : force);
  AddForce(force, mode);
  AddTorque(torque, IsInstant(mode) ? ForceMode::kImpulse : ForceMode::kForce);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Accepts(*this, torque, "a torque")) return;
  BodyState& state = Synced(*this);
  const Vec3 change = IgnoresMass(mode) ? torque : state.TurnFrom(torque);
  if (IsInstant(mode)) return SetAngularVelocity(AngularVelocity() + change);
  // Turns an angular acceleration into a torque. Inertia is known along the body's own axes, so
  // the vector is turned into them, scaled axis by axis and turned back: 4 rad/s² about an axis
  // with inertia 2 needs 8 N·m.
  if (IgnoresMass(mode)) torque = Rotation() * (glm::conjugate(Rotation()) * torque * state.Inertia());
  if (Stirs(state, change, kFaintAcceleration)) state.torque += torque;
}

// Between steps a running body's object may stand at a smoothed pose, so the true one comes from
// the state.
Vec3 Body::Position() const { return IsRunning() ? Synced(*this).TruePose().position : Owner().Position(); }

Quat Body::Rotation() const { return IsRunning() ? Synced(*this).TruePose().rotation : Owner().Rotation(); }

void Body::MovePosition(Vec3 position) {
  // Keeps a rotation that is still pending, so that MovePosition and MoveRotation before the same
  // step add up instead of the later undoing the earlier.
  MoveTo(*this, {position, state_->destination ? state_->destination->rotation : Rotation()});
}

void Body::MoveRotation(Quat rotation) {
  MoveTo(*this, {state_->destination ? state_->destination->position : Position(), rotation});
}

bool Body::IsSleeping() const { return !state_->IsAwake(); }

void Body::Sleep() {
  if (!IsSleeping()) Synced(*this).Sleep(0);
}

void Body::Wake() { state_->Wake(); }

float Body::SleepThreshold() const { return state_->sleepThreshold; }

Body& Body::SetSleepThreshold(float speed) {
  if (Accepts(*this, speed, "a sleep threshold")) state_->sleepThreshold = speed;
  return *this;
}

Body& Body::SetSolverIterations(int iterations) {
  state_->solverIterations = std::min(iterations, kMostIterations);
  return *this;
}

void Body::OnEnabled() { state_->Enter(); }
void Body::OnDisabled() { state_->Leave(); }
void Body::OnPoseChanged() { state_->NoteMovedObject(); }
// Goes to the simulation and not to this state alone, because a new parent can change which body
// carries which.
void Body::OnReparented() { Simulation::Get().NoteNewTree(); }

}  // namespace engine
