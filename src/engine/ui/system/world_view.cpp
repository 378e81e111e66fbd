#include "engine/ui/system/world_view.h"

#include "engine/render/camera.h"
#include "engine/ui/system/pointer_router.h"

namespace engine {

std::optional<Vec2> ProjectToScreen(Vec3 point) {
  const Camera* camera = Camera::Main();
  const Vec3 projected = camera ? camera->WorldToScreen(point) : Vec3{};
  return projected.z > 0.f ? std::optional(Vec2(projected)) : std::nullopt;
}

std::optional<Ray> RayThrough(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  return camera ? std::optional(camera->ScreenRay(screenPoint)) : std::nullopt;
}

std::optional<Quat> ViewRotation() {
  const Camera* camera = Camera::Main();
  return camera ? std::optional(camera->Owner().Rotation()) : std::nullopt;
}

// Colliders can be touched once physics answers queries.
Ref<Object> PickTouchable(const Ray&, float) { return nullptr; }

std::optional<PlaneHit> MeetPlane(const Ray& ray, const Object& object) {
  const Vec3 normal = object.Forward();
  const float distance = glm::dot(object.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
  if (!std::isfinite(distance) || distance < 0.f) return {};
  // Not PointToLocal: a widget may have no depth scale at all.
  const Vec2 point = Vec2(object.DirectionToLocal(ray.At(distance) - object.Position())) / Vec2(object.Scale());
  if (!IsFinite(Vec3{point, 0.f})) return {};
  return PlaneHit{point, distance};
}

}  // namespace engine
