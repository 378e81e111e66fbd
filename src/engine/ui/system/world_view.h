// The interface's window on the 3D scene: the main camera, and colliders that can be touched.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

// All give none when there is no main camera.

/// None behind the camera.
std::optional<Vec2> ProjectToScreen(Vec3 point);
std::optional<Ray> RayThrough(Vec2 screenPoint);
std::optional<Quat> ViewRotation();
/// The nearest collider on the ray that has a pointer handler, unless scenery hides it.
Ref<Object> PickTouchable(const Ray& ray, float maxDistance);

struct PlaneHit {
  Vec2 point;  ///< In the object's own space.
  float distance;
};

/// Where the ray meets the object's plane z = 0.
std::optional<PlaneHit> MeetPlane(const Ray& ray, const Object& object);

}  // namespace engine
