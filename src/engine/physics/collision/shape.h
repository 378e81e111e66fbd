#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision/geometry.h"

class btCollisionShape;
class btConvexShape;

namespace engine {

/// A collider's geometry at one scale, centred on its own origin. It never changes: a new size makes a new one.
class Shape {
 public:
  struct RayHit {
    float distance;
    Vec3 normal;
    Vec2 uv;
  };

  /// None for a geometry with nothing in it.
  static std::unique_ptr<Shape> Make(const Collider::Geometry& geometry, Vec3 scale, bool mustBeConvex);
  virtual ~Shape();

  btCollisionShape& Bullet() const { return *bullet_; }
  /// None for a mesh or terrain.
  const btConvexShape* Convex() const;
  /// Only terrain has one.
  virtual const HeightField* Field() const { return nullptr; }
  /// Where its origin lies from the collider's centre.
  Vec3 Offset() const { return offset_; }
  const Bounds& LocalBounds() const { return bounds_; }

  /// Adds the facets that may reach into `region`. Everything is in world space, with the shape at `pose`.
  virtual void CollectFacets(const Pose& pose, const Bounds& region, std::vector<Facet>& facets) const = 0;
  virtual std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float distance) const = 0;

 protected:
  Shape();

  std::unique_ptr<btCollisionShape> bullet_;
  Vec3 offset_;
  Bounds bounds_;
};

}  // namespace engine
