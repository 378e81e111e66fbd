#pragma once

#include "engine/render/frustum.h"

namespace engine {

class Camera;

/// 0 from inside.
inline float DistanceTo(const Bounds& bounds, Vec3 point) {
  return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

/// What one pass over the scene looks at. A shadow pass has the sun's frustum but keeps its camera's eye, so that both
/// choose the same detail levels.
struct View {
  /// The camera's view, drawn `height` pixels high.
  View(const Camera& source, int height);

  const Camera* camera;
  Mat4 worldToClip;
  Frustum frustum;
  Vec3 eye;
  Quat rotation;
  bool isShadow = false;
  float detailRange;

  /// Without perspective, near and far look alike.
  bool IsFlat() const { return flatDistance_ > 0.f; }
  /// The distance by which to judge the detail of something that far away. Flat views show everything alike.
  float ApparentDistance(float distance) const { return flatDistance_ > 0.f ? flatDistance_ : distance; }
  /// Metres that a pixel covers at that distance.
  float PixelSizeAt(float distance) const { return ApparentDistance(distance) * pixelAngle_; }

 private:
  float flatDistance_;
  float pixelAngle_;
};

}  // namespace engine
