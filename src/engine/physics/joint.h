// Joints tie the body on their object to another body, or to the world.
//
//     auto& hinge = door.Add<HingeJoint>();
//     hinge.anchor = {0, 0, 0.5f};
//     hinge.axis = kUp;
//     hinge.Connect(carBody);
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Body;
class JointLink;

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

enum class Motion { kLocked, kLimited, kFree };

/// Newtons per metre and per m/s, or newton metres per radian and per rad/s. Without stiffness or damping it is off.
struct JointSpring {
  float stiffness = 0.f;
  float damping = 0.f;
  float target = 0.f;  ///< Metres, or degrees.

  bool operator==(const JointSpring&) const = default;
};

/// What a joint allows along and about its x, y and z.
struct JointFreedom {
  struct Turn {
    Motion motion = Motion::kLocked;
    float low = 0.f, high = 0.f;  ///< Degrees. Up to ±180 about x; keep y and z within ±90.
    float bounce = 0.f;           ///< 0..1, off the limits.
    JointSpring spring;

    bool operator==(const Turn&) const = default;
  };

  std::array<Motion, 3> linear{Motion::kLocked, Motion::kLocked, Motion::kLocked};
  float linearLimit = 0.f;        ///< Metres that the anchors may part along the limited axes together.
  JointSpring linearLimitSpring;  ///< Softens that limit; off, it is hard.
  std::array<Turn, 3> angular;

  bool operator==(const JointFreedom&) const = default;
};

/// All fields may be changed while it holds. Anchors that are apart close at `closingSpeed`, not with a jerk. When the
/// connected body is teleported, this one is set in its rest pose beside it, standing still.
class Joint : public Component {
 public:
  ~Joint() override;

  Vec3 anchor;                          ///< In this object's space.
  std::optional<Vec3> connectedAnchor;  ///< In the connected object's space; none takes where `anchor` is at Connect.
  Vec3 axis = kRight;                   ///< The joint's x, in this object's space.
  Vec3 secondaryAxis = kUp;             ///< Its y. If that is along `axis`, forward is taken.
  float breakForce = kUnbreakable;      ///< Newtons.
  float breakTorque = kUnbreakable;     ///< Newton metres.
  float closingSpeed = 2.f;             ///< Metres a second.
  float connectedMassScale = 1.f;       ///< How much the connected body feels of it: 0 for nothing.
  bool bodiesCollide = false;
  /// After the step in which it broke. The joint then destroys itself.
  Event<> broke;

  /// Ties to `other`, or with none to the world. How the two objects are turned just now becomes the rest pose, where
  /// all angles are 0. A joint holds nothing before this, nor once `other` is destroyed.
  void Connect(Body* other);
  Ref<Body> ConnectedBody() const;
  bool IsBroken() const;
  /// What it exerted on this body in the last step.
  Vec3 Force() const;
  Vec3 Torque() const;

 protected:
  Joint();
  /// Degrees from the rest pose, about the joint's axes.
  Vec3 Angles() const;

 private:
  friend class JointLink;

  virtual JointFreedom Freedom() const = 0;
  void OnEnabled() override;
  void OnDisabled() override;

  std::unique_ptr<JointLink> link_;
};

class FixedJoint : public Joint {
  JointFreedom Freedom() const override { return {}; }
};

/// Turns about `axis` only.
class HingeJoint : public Joint {
 public:
  bool useLimits = false;
  float minAngle = 0.f;  ///< Degrees.
  float maxAngle = 0.f;
  float bounce = 0.f;  ///< 0..1, off the limits.
  bool useSpring = false;
  JointSpring spring;

  /// Degrees from the rest pose, as AngleAxis counts them.
  float Angle() const { return Angles().x; }

 private:
  JointFreedom Freedom() const override;
};

/// Each of the six motions is locked, limited or free. All are locked at first.
class SixAxisJoint : public Joint, public JointFreedom {
 public:
  using Joint::Angles;

 private:
  JointFreedom Freedom() const override { return *this; }
};

}  // namespace engine
