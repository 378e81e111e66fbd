#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks where it is told, sliding along walls and stepping up kerbs. It has no gravity of its
/// own and needs no Body. Triggers and queries see it; bodies shove it aside and are not moved by it. Setting the
/// object's position teleports it. By default its feet are at the object.
class CharacterMover : public CapsuleCollider {
 public:
  explicit CharacterMover(float radius = 0.28f, float height = 1.8f)
      : CapsuleCollider(radius, height, {0.f, height * 0.5f, 0.f}) {}

  float slopeLimit = 45.f;   ///< Degrees. It cannot climb steeper ground, and slides down it.
  float stepHeight = 0.25f;  ///< Metres.

  /// Moves the object as far as the world allows. Does nothing while the mover is off.
  void Move(Vec3 displacement);
  /// Whether the last Move ended on ground that it can stand on.
  bool IsGrounded() const { return grounded_; }
  /// What the last Move really made good, over that frame's time.
  Vec3 Velocity() const { return velocity_; }

 private:
  bool grounded_ = false;
  Vec3 velocity_;
};

}  // namespace engine
