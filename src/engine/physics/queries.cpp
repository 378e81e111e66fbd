/*
 * Answers rays, sphere sweeps and overlap tests against the collision space. The free functions
 * bring the space up to date first, let it propose colliders near the query, filter those, and
 * only then test the exact shape. Single casts are casts into a span of one hit. Surroundings
 * splits the work instead: Gather syncs and filters once, and its Raycast then tests just the
 * colliders it kept.
 */
#include "engine/physics/queries.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

CollisionSpace& SyncedSpace() {
  Simulation::Get().Sync();
  return Simulation::Get().Space();
}

bool Passes(const ColliderState& collider, const QueryFilter& filter) {
  return HasLayer(filter.layers, collider.Layer()) && (filter.triggers == Triggers::kHit || !collider.IsTrigger()) &&
         !(filter.except && collider.Owner().Owner().IsWithin(*filter.except));
}

std::optional<Hit> CastRayAt(const ColliderState& collider, const Ray& ray, float distance) {
  const auto hit = collider.GetShape().Raycast(collider.WorldPose(), ray, distance);
  if (!hit) return {};
  return Hit{collider.Owner(), ray.At(hit->distance), hit->normal, hit->distance, hit->uv};
}

std::optional<Hit> CastSphereAt(ColliderState& collider, const Ray& ray, float radius, float distance) {
  struct FirstTouch : btCollisionWorld::ClosestConvexResultCallback {
    FirstTouch() : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorldSpace) override {
      const bool startedInside = result.m_hitFraction <= 0.f;
      // Handing back the fraction so far, without recording anything, passes over whatever the
      // sphere already overlaps at its start.
      return startedInside ? m_closestHitFraction : ClosestConvexResultCallback::addSingleResult(result, inWorldSpace);
    }
  } touch;
  // Beyond the far side of the collider there is nothing to meet.
  const Bounds& bounds = collider.WorldBounds();
  // From 10 m off the centre, with a half diagonal of 2 m, the sweep is cut to 12 m. The hit
  // fraction refers to this shorter sweep, so it is multiplied by the new distance below.
  distance = std::min(distance, glm::distance(ray.origin, bounds.Centre()) + 0.5f * glm::length(bounds.Size()));
  const btSphereShape sphere(radius);
  btCollisionObject& object = collider.Bullet();
  btCollisionWorld::objectQuerySingle(&sphere, ToBullet(Pose{ray.origin}), ToBullet(Pose{ray.At(distance)}), &object,
                                      object.getCollisionShape(), object.getWorldTransform(), touch, 0.f);
  if (!touch.hasHit()) return {};
  return Hit{collider.Owner(), FromBullet(touch.m_hitPointWorld), FromBullet(touch.m_hitNormalWorld),
             distance * touch.m_closestHitFraction};
}

/// Makes the direction of unit length, and says whether the cast can be made.
bool Prepare(Ray& ray, float radius, float& distance) {
  ray.direction = Normalized(ray.direction);
  distance = std::min(distance, kUnlimited);
  // Also turns down a NaN distance, which std::min lets through, and a direction of no length.
  return IsFinite(ray.At(distance + radius)) && ray.direction != Vec3{} && distance > 0.f;
}

/// A radius of 0 makes it a ray.
int Cast(Ray ray, float radius, float distance, std::span<Hit> hits, const QueryFilter& filter) {
  if (!Prepare(ray, radius, distance) || hits.empty()) return 0;

  size_t count = 0;  // They are kept near to far until the end.
  SyncedSpace().ForEachAlong(ray, distance, radius, [&](ColliderState& collider) {
    if (!Passes(collider, filter)) return;
    const auto hit = radius > 0.f ? CastSphereAt(collider, ray, radius, distance) : CastRayAt(collider, ray, distance);
    // A full span takes a new hit only if it is nearer than the farthest one held.
    if (!hit || (count == hits.size() && hit->distance >= hits.back().distance)) return;
    count = std::min(count + 1, hits.size());
    size_t place = count - 1;
    // Farther hits move up one place, and a full span loses its last: with room for two, 3 and 7
    // become 3 and 5 when a hit at 5 comes in.
    for (; place > 0 && hits[place - 1].distance > hit->distance; --place) hits[place] = hits[place - 1];
    hits[place] = *hit;
  });
  // The hits are handed out from far to near. If the span was too small, it still holds the
  // nearest ones.
  std::ranges::reverse(hits.first(count));
  return int(count);
}

template <class F>
void ForEachInSphere(Vec3 centre, float radius, const QueryFilter& filter, F visit) {
  // A radius of 0 is allowed and tests a point.
  if (!IsFinite(centre + radius) || radius < 0.f) return;
  const btSphereShape sphere(radius);
  const Bounds bounds = Grown({centre, centre}, radius);
  SyncedSpace().ForEachIn(bounds, [&](const ColliderState& collider) {
    if (Passes(collider, filter) && collider.Overlaps(sphere, {centre}, bounds)) visit(collider);
  });
}

}  // namespace

std::optional<Hit> Raycast(Ray ray, float distance, const QueryFilter& filter) {
  return SphereCast(ray, 0.f, distance, filter);
}

std::optional<Hit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
  // The cast normalises the direction itself, so the length is passed separately. Two equal points
  // give no direction and hence no hit.
  return Raycast({from, to - from}, glm::distance(from, to), filter);
}

std::optional<Hit> SphereCast(Ray ray, float radius, float distance, const QueryFilter& filter) {
  Hit hit;
  return Cast(ray, radius, distance, {&hit, 1}, filter) > 0 ? std::optional(hit) : std::nullopt;
}

int RaycastAll(Ray ray, float distance, std::span<Hit> hits, const QueryFilter& filter) {
  return Cast(ray, 0.f, distance, hits, filter);
}

int SphereCastAll(Ray ray, float radius, float distance, std::span<Hit> hits, const QueryFilter& filter) {
  return Cast(ray, radius, distance, hits, filter);
}

bool CheckSphere(Vec3 centre, float radius, const QueryFilter& filter) {
  bool any = false;
  ForEachInSphere(centre, radius, filter, [&](const ColliderState&) { any = true; });
  return any;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, const QueryFilter& filter) {
  std::vector<Ref<Collider>> found;
  ForEachInSphere(centre, radius, filter, [&](const ColliderState& each) { found.emplace_back(each.Owner()); });
  // Sorting by serial makes the result independent of the order in which the space visits its
  // colliders.
  std::ranges::sort(found, {}, [](const Ref<Collider>& each) { return ColliderState::Of(*each)->Serial(); });
  return found;
}

void Surroundings::Gather(const Bounds& region, const QueryFilter& filter) {
  colliders_.clear();
  SyncedSpace().ForEachIn(region, [&](const ColliderState& collider) {
    // Plain pointers are kept, so the colliders must outlive every Raycast made before the next
    // Gather.
    if (Passes(collider, filter)) colliders_.push_back(&collider);
  });
}

std::optional<Hit> Surroundings::Raycast(Ray ray, float distance) const {
  if (!Prepare(ray, 0.f, distance)) return {};
  std::optional<Hit> nearest;
  // There is no sync and no filter here; colliders outside the gathered region are not seen, even
  // if the ray reaches them.
  for (const ColliderState* collider : colliders_) {
    auto hit = CastRayAt(*collider, ray, distance);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
  }
  return nearest;
}

}  // namespace engine
