#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class BodyState;

enum class ForceMode {
  kForce,           ///< Newtons, through the next physics step.
  kAcceleration,    ///< The same, whatever the mass.
  kImpulse,         ///< Newton seconds, at once.
  kVelocityChange,  ///< The same, whatever the mass.
};

/// Makes its object move by forces and contacts. Its shape is every collider on it and below it, down to the next body.
///
/// In a physics step the object stands at the body's true pose; in a frame it stands between the last two steps, so
/// that it is drawn smoothly. Setting the object's pose teleports the body and leaves its velocity alone.
///
/// A kinematic body goes only where its object is put. Below another body it rides along as a part of that one.
/// Anything that is not finite is refused and reported as a fault. All of it may be used before the object is active.
class Body : public Component {
 public:
  explicit Body(float mass = 1.f);
  ~Body() override;

  /// Kilograms. Colliders that come and go change neither this nor a centre of mass that was set.
  float Mass() const;
  Body& SetMass(float mass);
  /// Metres from the object along its own axes. Until it is set, the middle of the colliders.
  Vec3 CentreOfMass() const;
  Body& SetCentreOfMass(Vec3 local);
  Vec3 WorldCentreOfMass() const;
  /// kg·m² about the object's own axes. Until it is set, that of the colliders filled evenly.
  Vec3 Inertia() const;
  Body& SetInertia(Vec3 inertia);

  /// The share of the velocity lost in a second: 0 and 0.05 at first.
  float LinearDamping() const;
  Body& SetLinearDamping(float damping);
  float AngularDamping() const;
  Body& SetAngularDamping(float damping);
  bool UsesGravity() const;
  Body& SetUsesGravity(bool uses);
  bool IsKinematic() const;
  /// Either way the body starts at rest.
  Body& SetKinematic(bool kinematic);
  /// On at first. Off, the object always stands at the true pose.
  Body& SetInterpolated(bool interpolated);

  /// Of the centre of mass, in world space. Setting it on a kinematic body does nothing.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  float Speed() const { return glm::length(Velocity()); }
  /// Radians a second about the world's axes; positive y turns to the right.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  Vec3 VelocityAt(Vec3 worldPoint) const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  /// Along and about the object's own axes.
  void AddLocalForce(Vec3 force, ForceMode mode = ForceMode::kForce) { AddForce(Rotation() * force, mode); }
  void AddLocalTorque(Vec3 torque, ForceMode mode = ForceMode::kForce) { AddTorque(Rotation() * torque, mode); }

  /// The object's true pose, also during a frame.
  Vec3 Position() const;
  Quat Rotation() const;
  /// A kinematic body travels there during the next step, pushing and carrying what it meets. Any other is teleported.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  /// A body that has lain still for a moment sleeps, at no cost, until something touches, pushes or moves it.
  bool IsSleeping() const;
  void Sleep();
  void Wake();
  /// The speed in m/s below which it counts as still: 0.05 at first. At 0 it never sleeps by itself.
  float SleepThreshold() const;
  Body& SetSleepThreshold(float speed);
  /// Asks for a more exact solution while this body is awake. Up to the usual 12 it changes nothing.
  Body& SetSolverIterations(int iterations);

 private:
  friend class BodyState;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPoseChanged() override;
  void OnReparented() override;

  std::unique_ptr<BodyState> state_;
};

}  // namespace engine
