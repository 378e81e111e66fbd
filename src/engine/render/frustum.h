#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The space that a view takes in. Its tests may pass something that lies just outside a corner.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& worldToClip);

  bool Touches(const Bounds& bounds) const;
  bool Touches(Vec3 centre, float radius) const {
    for (const Vec4& plane : planes_) {
      if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;  ///< Unit normals, pointing in.
};

}  // namespace engine
