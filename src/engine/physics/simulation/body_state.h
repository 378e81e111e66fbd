#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/body.h"
#include "engine/physics/collision/geometry.h"

struct btSolverBody;

namespace engine {

class ColliderState;

/// A body as the simulation knows it. The true pose and the velocities live here; the object and Bullet's rigid body
/// both get copies.
class BodyState {
 public:
  explicit BodyState(Body& body);
  static BodyState& Of(const Body& body) { return *body.state_; }
  /// The nearest running body, or none.
  static BodyState* OnOrAbove(const Object* object);
  /// What moves that body, if it runs.
  static BodyState* CarrierOf(const Body* body) { return body && body->IsRunning() ? &Of(*body).Carrier() : nullptr; }

  Body& Owner() const { return body_; }
  /// Itself, unless it is kinematic and rides on a body above it.
  BodyState& Carrier() { return kinematic && above_ ? Of(*above_).Carrier() : *this; }
  bool IsDynamic() const { return !kinematic; }
  /// How many bodies are above it.
  int Depth() const { return above_ ? Of(*above_).Depth() + 1 : 0; }

  // What the scripts set.
  float mass = 1.f;
  std::optional<Vec3> authoredCentre;
  std::optional<Vec3> authoredInertia;
  float linearDamping = 0.f;
  float angularDamping = 0.05f;
  float sleepThreshold = 0.05f;
  int solverIterations = 0;
  bool kinematic = false;
  bool usesGravity = true;
  bool interpolated = true;
  Vec3 force;  ///< This and the torque last for one step.
  Vec3 torque;
  std::optional<Pose> destination;  ///< Of a kinematic body, for the next step.

  Vec3 velocity;
  Vec3 angularVelocity;
  /// Bodies that a joint keeps from colliding with this one. Renewed for each step.
  std::vector<const BodyState*> ignored;

  const Pose& TruePose() const { return pose_; }
  Vec3 LocalCentre() const { return authoredCentre.value_or(localCentre_); }
  Vec3 Centre() const { return centre_; }
  Vec3 Inertia() const { return authoredInertia.value_or(inertia_); }
  Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(angularVelocity, point - centre_); }
  float InverseMass() const { return kinematic ? 0.f : 1.f / mass; }
  /// The change of angular velocity that an angular impulse makes.
  Vec3 TurnFrom(Vec3 impulse) const;
  bool Ignores(const BodyState* other) const { return std::ranges::find(ignored, other) != ignored.end(); }

  // Keeping up with the scene

  void Enter();
  void Leave();
  void Attach(ColliderState& collider) { colliders_.push_back(&collider); }
  void Detach(ColliderState& collider);
  void NoteMovedObject();
  void NoteNewShape();
  void FindBodyAbove();
  /// Takes over what a script did to the object's pose.
  void SyncPose();
  void SyncMass();
  void Teleport(const Pose& pose);
  /// Whether a teleport since the last call was a leap rather than a nudge.
  bool TakeLeap() { return std::exchange(leapt_, false); }
  /// Puts the object `blend` of the way through the last step.
  void ShowPose(float blend);

  // Stepping

  void BeginStep(float seconds);
  void EnterSolver(float seconds, Vec3 gravity, int index);
  void StayOutOfSolver() { solverIndex_ = -1; }
  /// Takes the solver's result and moves by it.
  void Advance(float seconds);
  void EndStep(float seconds);
  bool IsInSolver() const { return solverIndex_ >= 0; }
  int SolverIndex() const { return solverIndex_; }
  btRigidBody& Bullet() { return rigid_; }
  /// Only while the solver runs, and only for a body that it can move.
  btSolverBody* solverBody = nullptr;

  // Sleep

  /// A kinematic body is awake while it travels.
  bool IsAwake() const { return awake_; }
  bool IsReadyToSleep() const;
  /// With everything that fell asleep together with it. It also starts the wait for sleep anew.
  void Wake();
  void Sleep(std::uint64_t island);
  std::uint64_t Island() const { return island_; }

 private:
  Pose ObjectPose() const;
  void SetPose(const Pose& pose);
  void MoveColliders(bool triggersToo);
  void StopAtThinWalls(Vec3 travel);

  Body& body_;
  Ref<Body> above_;
  std::vector<ColliderState*> colliders_;

  Pose pose_;
  Pose previous_;  ///< Before the last step.
  Vec3 centre_;
  Pose written_;  ///< What the object was last given,
  Pose shown_;    ///< and what it read back as.
  bool objectMoved_ = false;
  bool objectDragged_ = false;  ///< By the showing of a body above.
  bool leapt_ = false;

  bool shapeChanged_ = true;
  Vec3 localCentre_;
  Vec3 inertia_{1};
  Bounds localBounds_;

  bool awake_ = true;
  float stillFor_ = 0.f;
  Pose stillAt_;
  std::uint64_t island_ = 0;
  int solverIndex_ = -1;
  btRigidBody rigid_;
};

}  // namespace engine
