#pragma once

#include <span>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  ///< Points into the receiver.
};

/// Two solid colliders touching during one physics step, as one of them sees it. Good only during the callback.
/// A pair that has fallen asleep sends nothing until it wakes. Wheels send none: see WheelHit.
struct Contact {
  Collider& own;
  Collider& other;
  Ref<Body> otherBody;
  /// The other's velocity less the receiver's, before the blow: it points into the receiver.
  Vec3 relativeVelocity;
  /// Newton seconds that the receiver took along the normals during the step.
  Vec3 impulse;
  /// One to four; none when the contact ends.
  std::span<const ContactPoint> points;
};

}  // namespace engine
