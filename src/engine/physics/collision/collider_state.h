#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/body.h"
#include "engine/physics/collision/shape.h"

namespace engine {

class BodyState;

/// A running collider as the simulation knows it. Each is a collision object of its own, whichever body it is part of,
/// so that changing body costs no more than moving.
class ColliderState {
 public:
  enum class Role { kStatic, kKinematic, kDynamic, kTrigger, kMover };
  /// What a script may have changed, as bits.
  enum Change { kPose = 1, kShape = 2, kPlaceInTree = 4, kFilter = 8 };

  explicit ColliderState(Collider& collider);
  ~ColliderState();
  /// None while the collider is off.
  static ColliderState* Of(const Collider& collider) { return collider.state_.get(); }
  static ColliderState& Of(const btCollisionObject& object) {
    return *static_cast<ColliderState*>(object.getUserPointer());
  }
  /// Of every running collider on and below an object.
  static void NoteBelow(const Object& object, Change change);

  /// Takes note, for the next Sync.
  void Note(int changes);
  void Sync();
  void LeaveCarrier();
  void FollowCarrier();

  Collider& Owner() const { return collider_; }
  /// Rises in the order of switching on. Whatever must repeat exactly is ordered by this.
  std::uint64_t Serial() const { return serial_; }
  Role GetRole() const { return role_; }
  bool IsTrigger() const { return role_ == Role::kTrigger; }
  /// Whether bodies and tyres rest on it.
  bool IsSolid() const { return role_ != Role::kTrigger && role_ != Role::kMover; }
  int Layer() const { return layer_; }
  const Surface& GetSurface() const;
  /// The nearest body above it, and the one it moves with: that same one, or one that carries it.
  const Ref<Body>& OwnBody() const { return body_; }
  BodyState* Carrier() const { return carrier_; }
  bool IsInSolver() const;

  // The rest is only for a collider that has a shape, as all have that CollisionSpace hands out.
  bool HasShape() const { return shape_ != nullptr; }
  const Shape& GetShape() const { return *shape_; }
  const Pose& PoseInCarrier() const { return local_; }
  const Pose& WorldPose() const { return world_; }
  const Bounds& WorldBounds() const { return bounds_; }
  btCollisionObject& Bullet() { return object_; }
  /// The number of the step during or before which it last moved, or left the space.
  std::uint64_t LastMoved() const { return lastMoved_; }

  void CollectFacets(const Bounds& region, std::vector<Facet>& facets) const {
    shape_->CollectFacets(world_, region, facets);
  }
  bool Overlaps(const btConvexShape& shape, const Pose& pose, const Bounds& bounds) const;
  /// For terrain: the place straight above or below `point`, and its normal. None beyond the rim.
  std::optional<Ray> GroundAt(Vec3 point) const;

 private:
  Role FindRole() const;
  void FindBody();
  bool NeedsNewShape(Vec3 scale) const;
  Pose FindLocalPose() const;
  void Place(const Pose& world);
  void Withdraw();
  void DisturbNeighbours() const;

  Collider& collider_;
  const std::uint64_t serial_;
  int changes_ = 0;
  Role role_ = Role::kStatic;
  int layer_ = 0;
  Ref<Body> body_;
  BodyState* carrier_ = nullptr;

  std::unique_ptr<Shape> shape_;
  Vec3 scale_;
  bool madeConvex_ = false;
  Pose local_;
  Pose world_;
  Bounds bounds_;
  std::uint64_t lastMoved_ = 0;
  btCollisionObject object_;
};

}  // namespace engine
