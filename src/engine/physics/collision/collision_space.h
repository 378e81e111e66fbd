#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/collision/collider_state.h"
#include "engine/physics/simulation/bullet.h"

namespace engine {

/// Where the colliders are and which of them touch: Bullet's broad and narrow phases, with our rules of what meets
/// what. Nothing here visits a collider that has no moving neighbour.
class CollisionSpace : private btOverlapFilterCallback {
 public:
  CollisionSpace();

  LayerMask LayersMeeting(int layer) const { return layers_[size_t(layer)]; }
  void SetLayersMeet(int a, int b, bool meet);

  /// Adds the collider, or follows it to its new bounds.
  void Place(ColliderState& collider);
  void Remove(ColliderState& collider);

  /// Renews the contact points of every solid pair that has an awake body in it.
  void FindContacts();
  /// Those of sleeping pairs too.
  std::span<btPersistentManifold*> Manifolds();

  /// Every pair with a trigger in it whose bounds are near each other.
  template <class F>
  void ForEachTriggerPair(F visit) {
    for (btBroadphasePair& pair : Pairs()) {
      ColliderState &a = Of(pair.m_pProxy0), &b = Of(pair.m_pProxy1);
      if (a.IsTrigger() || b.IsTrigger()) visit(a, b);
    }
  }
  template <class F>
  void ForEachIn(const Bounds& region, F visit) {
    Visitor visitor([&](ColliderState& collider) {
      if (Overlap(collider.WorldBounds(), region)) visit(collider);
    });
    broadphase_.aabbTest(ToBullet(region.min), ToBullet(region.max), visitor);
  }
  /// Every collider whose bounds come within `radius` of the ray.
  template <class F>
  void ForEachAlong(const Ray& ray, float distance, float radius, F visit) {
    Visitor visitor(visit);
    Trace(ray, distance, radius, visitor);
  }

 private:
  template <class F>
  struct Visitor : btBroadphaseRayCallback {
    explicit Visitor(F visit) : visit(visit) {}
    bool process(const btBroadphaseProxy* proxy) override {
      visit(Of(proxy));
      return true;
    }
    F visit;
  };

  static ColliderState& Of(const btBroadphaseProxy* proxy) {
    return ColliderState::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
  std::span<btBroadphasePair> Pairs();
  void Trace(const Ray& ray, float distance, float radius, btBroadphaseRayCallback& visitor);

  std::array<LayerMask, kLayerCount> layers_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
};

}  // namespace engine
