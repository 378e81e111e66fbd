/*
 * Answers nearest-point and ray questions for single triangles and for capsules, and turns
 * rotations and boxes between poses. The facet queries rely on a unit normal that agrees with the
 * winding of the corners: Covers reads its edge signs from it, and the projections use it without
 * dividing. NearestShare is the common step, serving facet edges and capsule axes alike.
 */
#include "engine/physics/collision/geometry.h"

namespace engine {
namespace {

/// Square metres by which neighbouring facets overlap, so that nothing slips between them.
constexpr double kSeam = 1e-9;

/// The first root of |offset + t * direction| = radius.
std::optional<double> FirstAtRadius(Exact3 offset, Exact3 direction, double radius) {
  const double a = glm::dot(direction, direction), b = glm::dot(offset, direction);
  const double discriminant = b * b - a * (glm::dot(offset, offset) - radius * radius);
  // Across a capsule's axis, a ray parallel to that axis has almost no direction left, so it
  // leaves here before the division by a.
  if (a < 1e-12 || discriminant < 0) return {};
  const double t = (-b - std::sqrt(discriminant)) / a;
  return t >= 0 ? std::optional(t) : std::nullopt;
}

}  // namespace

std::optional<Exact3> Facet::NormalTowards(Exact3 point) const {
  if (solid == Solid::kBeneath || glm::dot(point - corners[0], normal) >= 0) return normal;
  return solid == Solid::kNeither ? std::optional(-normal) : std::nullopt;
}

bool Facet::Covers(Exact3 point) const {
  for (size_t i = 0; i < 3; ++i) {
    // Twice the signed area of the triangle between edge and point, negative outside. Along an
    // edge of 1 m the seam thus reaches 1e-9 m.
    if (glm::dot(glm::cross(corners[(i + 1) % 3] - corners[i], point - corners[i]), normal) < -kSeam) return false;
  }
  return true;
}

Exact3 Facet::ClosestPoint(Exact3 point) const {
  const Exact3 inPlane = point - normal * glm::dot(point - corners[0], normal);
  if (Covers(inPlane)) return inPlane;
  Exact3 closest = corners[0];
  for (size_t i = 0; i < 3; ++i) {
    const Exact3 &from = corners[i], &to = corners[(i + 1) % 3];
    const Exact3 onEdge = glm::mix(from, to, NearestShare(from, to, point));
    if (glm::distance(onEdge, point) < glm::distance(closest, point)) closest = onEdge;
  }
  return closest;
}

std::optional<float> Facet::Intersect(const Ray& ray) const {
  const Exact3 origin = ray.origin, direction = ray.direction;
  const double height = glm::dot(origin - corners[0], normal), descent = -glm::dot(direction, normal);
  // Short-circuiting keeps a zero descent out of the division. From a height of 2 with a descent
  // of 0.5, the distance is 4.
  if (height < 0 || descent <= 0 || !Covers(origin + direction * (height / descent))) return {};
  return float(height / descent);
}

double NearestShare(Exact3 from, Exact3 to, Exact3 point) {
  const double lengthSquared = glm::dot(to - from, to - from);
  return lengthSquared > 0 ? Clamp(glm::dot(point - from, to - from) / lengthSquared, 0.0, 1.0) : 0.0;
}

std::optional<float> IntersectCapsule(const Ray& ray, Exact3 from, Exact3 to, double radius) {
  const Exact3 origin = ray.origin, direction = ray.direction;
  if (glm::distance(origin, glm::mix(from, to, NearestShare(from, to, origin))) < radius) return {};
  if (from != to) {
    const Exact3 axis = glm::normalize(to - from);
    const auto across = [&](Exact3 v) { return v - axis * glm::dot(v, axis); };
    if (const auto side = FirstAtRadius(across(origin - from), across(direction), radius)) {
      const double share = NearestShare(from, to, origin + direction * *side);
      // At a share of 0 or 1 the endless cylinder was hit beyond the segment, so the two end
      // spheres decide instead.
      if (share > 0 && share < 1) return float(*side);
    }
  }
  const auto first = FirstAtRadius(origin - from, direction, radius);
  const auto second = FirstAtRadius(origin - to, direction, radius);
  if (!first && !second) return {};
  return float(std::min(first.value_or(HUGE_VAL), second.value_or(HUGE_VAL)));
}

Vec3 RotationVector(Quat rotation) {
  // A quaternion and its negative are the same turn. Made positive, w = -0.707 (270 degrees) reads
  // as 90 degrees the other way.
  const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * Sign(rotation.w);
  const float sine = glm::length(axis);
  return sine > 1e-9f ? axis * (2.f * std::atan2(sine, std::abs(rotation.w)) / sine) : Vec3{};
}

Bounds Placed(const Bounds& bounds, const Pose& pose) {
  const Mat3 axes = glm::mat3_cast(pose.rotation);
  const Mat3 reach(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
  return Bounds::Around(pose.position + axes * bounds.Centre(), reach * bounds.Size());
}

}  // namespace engine
