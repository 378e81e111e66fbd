#include "engine/ui/system/world_view.h"

#include "engine/physics/body.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/system/pointer_router.h"

namespace engine {
namespace {

constexpr size_t kMostHits = 32;

bool IsTouchable(Object& object) {
  return NearestWith<PointerDownHandler, PointerUpHandler, PointerClickHandler, PointerEnterHandler, DragHandler>(
      &object);
}

/// What moves does not get in the way: the player's own figure often stands before what is tapped.
bool IsScenery(const Object& object) { return !object.GetAbove<Body>() && !object.GetAbove<CharacterMover>(); }

}  // namespace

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

Ref<Object> PickTouchable(const Ray& ray, float maxDistance) {
  std::array<Hit, kMostHits> hits;
  Object* picked = nullptr;
  // Far to near. A wall hides a button, unless the two are parts of one thing.
  for (const Hit& hit : std::span(hits).first(size_t(RaycastAll(ray, maxDistance, hits)))) {
    Object& object = hit.collider->Owner();
    if (IsTouchable(object)) {
      picked = &object;
    } else if (picked && !hit.collider->IsTrigger() && &object.Root() != &picked->Root() && IsScenery(object)) {
      picked = nullptr;
    }
  }
  return picked;
}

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
