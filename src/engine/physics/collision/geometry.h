// The exact little geometry that tyres, rays and the character mover are made of.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace engine {

using Exact3 = glm::dvec3;

/// A triangle of a collider's skin, in world space. In double precision, because the corners of a floor may be a
/// kilometre from a tyre that must rest on it without a tremor.
struct Facet {
  enum class Solid {
    kBehind,   ///< Of a convex shape: only its front counts.
    kNeither,  ///< Of a mesh: both sides count.
    kBeneath,  ///< Of terrain: whatever is behind it is pushed back out.
  };

  std::array<Exact3, 3> corners;
  Exact3 normal;
  Solid solid;

  /// The normal on the side of `point`; none if the facet does not count from there.
  std::optional<Exact3> NormalTowards(Exact3 point) const;
  Exact3 ClosestPoint(Exact3 point) const;
  /// The distance at which the ray enters by the front.
  std::optional<float> Intersect(const Ray& ray) const;

 private:
  bool Covers(Exact3 pointInPlane) const;
};

/// The share of the way from `from` to `to` that is nearest to `point`, 0..1.
double NearestShare(Exact3 from, Exact3 to, Exact3 point);
/// The distance at which the ray enters the capsule around that segment from outside.
std::optional<float> IntersectCapsule(const Ray& ray, Exact3 from, Exact3 to, double radius);

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }
inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

/// `inner`, which is given in the space of `outer`, in the space that `outer` is given in.
inline Pose operator*(const Pose& outer, const Pose& inner) {
  return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}
inline Pose Inverse(const Pose& pose) {
  const Quat back = glm::conjugate(pose.rotation);
  return {back * -pose.position, back};
}
inline bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }
/// The axis of a turn, as long as its angle in radians, the short way round.
Vec3 RotationVector(Quat rotation);
/// The box around `bounds` at that pose.
Bounds Placed(const Bounds& bounds, const Pose& pose);

}  // namespace engine
