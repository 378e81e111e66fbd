/*
 * Takes six inward planes from a world-to-clip matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 centre = bounds.Centre();
  const Vec3 half = bounds.max - centre;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // The right side is the box's reach along the normal: half sizes (1, 2, 3) and normal (0, 1,
    // 0) give 2.
    return glm::dot(Vec3(plane), centre) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), half);
  });
}

}  // namespace engine
