#include "engine/physics/collision/collision_space.h"

#include "engine/physics/simulation/body_state.h"

namespace engine {
namespace {

using Role = ColliderState::Role;

/// Metres apart at which Bullet keeps contact points.
constexpr float kContactReach = 0.02f;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

bool IsAwake(const ColliderState& collider) { return collider.Carrier() && collider.Carrier()->IsAwake(); }

Vec3 FarthestPoint(const ColliderState& collider, Vec3 direction) {
  const Pose& pose = collider.WorldPose();
  const btVector3 local = ToBullet(glm::conjugate(pose.rotation) * direction);
  return pose.position + pose.rotation * FromBullet(collider.GetShape().Convex()->localGetSupportingVertex(local));
}

/// Most of the time a hull is carried clear of the ground, and this spares Bullet the triangles under it.
bool IsClearOfGround(const ColliderState& collider, const ColliderState& ground) {
  static std::vector<Facet> facets;
  facets.clear();
  ground.CollectFacets(Grown(collider.WorldBounds(), kContactReach), facets);
  return std::ranges::all_of(facets, [&](const Facet& facet) {
    const Exact3 lowest = FarthestPoint(collider, -facet.normal);
    return glm::dot(lowest - facet.corners[0], facet.normal) > kContactReach;
  });
}

// Bullet takes terrain for loose triangles, whose edges snag and whose backs push down. This makes every point press
// along the ground's own normal.
void SmoothGroundContacts(btPersistentManifold& manifold) {
  const ColliderState &body = ColliderState::Of(*manifold.getBody0()),
                      &ground = ColliderState::Of(*manifold.getBody1());
  if (!ground.GetShape().Field() || !IsAwake(body)) return;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    btManifoldPoint& contact = manifold.getContactPoint(i);
    Vec3 point = FromBullet(contact.m_positionWorldOnA);
    if (contact.m_normalWorldOnB.y() < 0.f) point = FarthestPoint(body, -kUp);
    const std::optional<Ray> surface = ground.GroundAt(point);
    if (!surface) continue;
    contact.m_distance1 = glm::dot(point - surface->origin, surface->direction);
    contact.m_normalWorldOnB = ToBullet(surface->direction);
    contact.m_positionWorldOnA = ToBullet(point);
    contact.m_positionWorldOnB = ToBullet(point - surface->direction * contact.m_distance1);
    contact.m_localPointA = manifold.getBody0()->getWorldTransform().invXform(contact.m_positionWorldOnA);
    contact.m_localPointB = manifold.getBody1()->getWorldTransform().invXform(contact.m_positionWorldOnB);
  }
}

}  // namespace

CollisionSpace::CollisionSpace() : configuration_(SmallPools()), dispatcher_(&configuration_) {
  layers_.fill(kAllLayers);
  dispatcher_.setDispatcherFlags(0);  // The same contact reach for shapes of any size.
  // Bullet moves a collider that rests for two passes into its tree of still ones, and then re-balances a hundredth
  // of that tree on every pass. Triggers carried by a car are placed once a step, between two passes, so they go in
  // and out all the time and the whole map was being re-balanced without end. One leaf a pass is enough for a tree
  // that is built once with the scene.
  broadphase_.m_fupdates = 0;
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

void CollisionSpace::SetLayersMeet(int a, int b, bool meet) {
  if (HasLayer(LayersMeeting(a), b) == meet) return;
  layers_[size_t(a)] ^= MaskOf(b);
  if (a != b) layers_[size_t(b)] ^= MaskOf(a);
  ForEachIn({Vec3(-1e30f), Vec3(1e30f)}, [&](ColliderState& collider) {
    if (collider.Layer() == a) collider.Note(ColliderState::kFilter);
  });
}

bool CollisionSpace::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
  const ColliderState &a = Of(first), &b = Of(second);
  if (!HasLayer(LayersMeeting(a.Layer()), b.Layer())) return false;
  if (a.IsTrigger() || b.IsTrigger()) {
    const bool sameBody = a.OwnBody() && a.OwnBody().Get() == b.OwnBody().Get();
    return !sameBody && a.GetRole() != Role::kStatic && b.GetRole() != Role::kStatic;
  }
  const bool anyDynamic = a.GetRole() == Role::kDynamic || b.GetRole() == Role::kDynamic;
  return anyDynamic && a.IsSolid() && b.IsSolid() && a.Carrier() != b.Carrier();
}

void CollisionSpace::Place(ColliderState& collider) {
  const Bounds bounds = Grown(collider.WorldBounds(), kContactReach);
  const btVector3 min = ToBullet(bounds.min), max = ToBullet(bounds.max);
  btCollisionObject& object = collider.Bullet();
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
    return broadphase_.setAabb(proxy, min, max, &dispatcher_);
  const int type = object.getCollisionShape()->getShapeType();
  object.setBroadphaseHandle(broadphase_.createProxy(min, max, type, &object, 0, 0, &dispatcher_));
}

void CollisionSpace::Remove(ColliderState& collider) {
  broadphase_.destroyProxy(collider.Bullet().getBroadphaseHandle(), &dispatcher_);
  collider.Bullet().setBroadphaseHandle(nullptr);
}

void CollisionSpace::FindContacts() {
  broadphase_.calculateOverlappingPairs(&dispatcher_);
  const btDispatcherInfo info;
  for (btBroadphasePair& pair : Pairs()) {
    const ColliderState &a = Of(pair.m_pProxy0), &b = Of(pair.m_pProxy1);
    if (a.IsTrigger() || b.IsTrigger() || (!IsAwake(a) && !IsAwake(b))) continue;
    const bool apart = !Overlap(Grown(a.WorldBounds(), kContactReach), b.WorldBounds()) ||
                       (a.GetShape().Field() && IsClearOfGround(b, a)) ||
                       (b.GetShape().Field() && IsClearOfGround(a, b));
    if (apart) {
      broadphase_.getOverlappingPairCache()->cleanOverlappingPair(pair, &dispatcher_);
    } else {
      btCollisionDispatcher::defaultNearCallback(pair, dispatcher_, info);
    }
  }
  for (btPersistentManifold* manifold : Manifolds()) SmoothGroundContacts(*manifold);
}

std::span<btPersistentManifold*> CollisionSpace::Manifolds() {
  return {dispatcher_.getInternalManifoldPointer(), size_t(dispatcher_.getNumManifolds())};
}

std::span<btBroadphasePair> CollisionSpace::Pairs() {
  btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
  return {pairs.size() > 0 ? &pairs[0] : nullptr, size_t(pairs.size())};
}

void CollisionSpace::Trace(const Ray& ray, float distance, float radius, btBroadphaseRayCallback& visitor) {
  for (int i = 0; i < 3; ++i) {
    visitor.m_rayDirectionInverse[i] = ray.direction[i] == 0.f ? BT_LARGE_FLOAT : 1.f / ray.direction[i];
    visitor.m_signs[i] = visitor.m_rayDirectionInverse[i] < 0.f;
  }
  visitor.m_lambda_max = distance;
  const btVector3 reach = ToBullet(Vec3(radius));
  broadphase_.rayTest(ToBullet(ray.origin), ToBullet(ray.At(distance)), visitor, -reach, reach);
}

}  // namespace engine
