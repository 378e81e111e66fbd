// The shapes that things touch with.
//
//     crate.Add<Body>(40.f);
//     crate.Add<BoxCollider>(Vec3{1, 1, 1});
//     zone.Add<SphereCollider>(6.f).SetTrigger(true);
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Body;
class ColliderState;
class HeightField;
class Mesh;

/// What a collider is made of. Share one among colliders that are alike; the game may compare them by address.
struct Surface {
  std::string name;
  float friction = 0.6f;  ///< Against other colliders: a pair slides by the geometric mean of the two.
  float bounce = 0.f;     ///< 0..1; the larger of the two counts.
  float tyreGrip = 1.f;   ///< Scales the friction curves of a wheel that stands on it.
};

enum class Axis3 { kX, kY, kZ };

/// Sizes are in the object's own space and follow its scale. A collider belongs to the nearest body on or above its
/// object; without one it is static, which costs nothing while nothing is near, and may still be moved or scaled.
///
/// It is on its object's layer unless given one of its own, so that one object can hold a solid trunk and, on another
/// layer, the crown over it, without an object for each:
///
///     tree.Add<CapsuleCollider>(0.3f, 4.f, {0, 1, 0});
///     tree.Add<CapsuleCollider>(2.4f, 8.f, {0, 6, 0}).SetLayer(leaves);
///
/// A trigger stops nothing. It reports the colliders of bodies, other triggers and the character mover, but neither
/// static solids nor its own body's colliders. Both sides hear of it, each on its own object and on its body's.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  Collider& SetTrigger(bool trigger);
  Vec3 Centre() const { return centre_; }
  Collider& SetCentre(Vec3 centre);
  /// None stands for a default Surface.
  const std::shared_ptr<const Surface>& SharedSurface() const { return surface_; }
  Collider& SetSurface(std::shared_ptr<const Surface> surface);
  /// Gives it a surface of its own, like the present one but for the friction.
  Collider& SetFriction(float friction);

  Ref<Body> AttachedBody() const;
  /// Empty while the collider is off.
  Bounds WorldBounds() const;
  /// Of its object.
  bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
  /// Its own layer, or its object's while it has none.
  int Layer() const { return layer_ == kObjectsLayer ? Owner().Layer() : layer_; }
  /// `kObjectsLayer` gives it its object's again. A layer that does not exist is a fault.
  Collider& SetLayer(int layer);
  static constexpr int kObjectsLayer = -1;

  struct Box {
    Vec3 size;
  };
  /// A sphere when it is no higher than it is wide.
  struct Capsule {
    float radius;
    float height;
    Axis3 axis;
  };
  struct Hull {
    std::vector<Vec3> points;
  };
  struct Triangles {
    std::shared_ptr<const Mesh> mesh;
    bool convex;
  };
  struct Ground {
    std::shared_ptr<const HeightField> field;
  };
  using Geometry = std::variant<Box, Capsule, Hull, Triangles, Ground>;

 protected:
  explicit Collider(Geometry geometry, Vec3 centre = {});

  template <class T>
  const T& Shape() const {
    return std::get<T>(geometry_);
  }
  /// A size that is not finite is refused and reported as a fault.
  void Reshape(Geometry geometry);

 private:
  friend class ColliderState;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPoseChanged() override;
  void OnReparented() override;
  void OnLayerChanged() override;

  Geometry geometry_;
  Vec3 centre_;
  bool trigger_ = false;
  int layer_ = kObjectsLayer;
  std::shared_ptr<const Surface> surface_;
  std::unique_ptr<ColliderState> state_;  ///< Only while it runs.
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 centre = {}) : Collider(Box{size}, centre) {}

  Vec3 Size() const { return Shape<Box>().size; }
  void SetSize(Vec3 size) { Reshape(Box{size}); }
};

/// It grows with the largest of the three scales.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = {}) : Collider(Capsule{radius, 0.f, Axis3::kY}, centre) {}

  float Radius() const { return Shape<Capsule>().radius; }
  void SetRadius(float radius) { Reshape(Capsule{radius, 0.f, Axis3::kY}); }
};

/// The cheapest shape for a trunk, a post or a log. The height includes both caps.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.f, Vec3 centre = {}, Axis3 axis = Axis3::kY)
      : Collider(Capsule{radius, height, axis}, centre) {}

  float Radius() const { return Shape<Capsule>().radius; }
  float Height() const { return Shape<Capsule>().height; }
  void SetSize(float radius, float height) { Reshape(Capsule{radius, height, Shape<Capsule>().axis}); }
};

/// The convex hull of some points, for a rock or a ramp. Of very many points the outermost few dozen are kept.
class ConvexCollider : public Collider {
 public:
  explicit ConvexCollider(std::vector<Vec3> points = {}) : Collider(Hull{std::move(points)}) {}

  /// As given, in its object's space.
  const std::vector<Vec3>& Points() const { return Shape<Hull>().points; }
  void SetPoints(std::vector<Vec3> points) { Reshape(Hull{std::move(points)}); }
};

/// A mesh's very triangles, or their convex hull. On a body that is not kinematic, and as a trigger, always the hull.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = {}, bool convex = false)
      : Collider(Triangles{std::move(mesh), convex}) {}

  const std::shared_ptr<const Mesh>& SharedMesh() const { return Shape<Triangles>().mesh; }
  /// Later edits of the mesh count only once it is set again. With none it touches nothing.
  void SetMesh(std::shared_ptr<const Mesh> mesh) { Reshape(Triangles{std::move(mesh), IsConvex()}); }
  bool IsConvex() const { return Shape<Triangles>().convex; }
  void SetConvex(bool convex) { Reshape(Triangles{SharedMesh(), convex}); }
};

/// Terrain, solid from below. Sample (0, 0) lies at the object, whose rotation and scale are ignored. Always static.
class HeightFieldCollider : public Collider {
 public:
  explicit HeightFieldCollider(std::shared_ptr<const HeightField> field) : Collider(Ground{std::move(field)}) {}

  const std::shared_ptr<const HeightField>& Field() const { return Shape<Ground>().field; }
};

}  // namespace engine
