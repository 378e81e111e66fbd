/*
 * Keeps a collider's Bullet object in step with the scene. Changes gather as bits in Note, and a
 * later Sync applies them in a fixed order: body, role, shape, then pose, since each step reads
 * what the one before settled. Holding a broadphase handle is what counts as being in the
 * collision space. Whatever alters body, role, layer or shape first calls Withdraw, and the end of
 * Sync puts the collider back through Place. Between Syncs, FollowCarrier moves it with its body
 * by the stored local pose.
 */
#include "engine/physics/collision/collider_state.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/character_mover.h"
#include "engine/physics/height_field.h"
#include "engine/physics/simulation/bullet.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

constexpr float kSameScale = 1e-5f;

bool Touch(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b, const btTransform& placeB) {
  // The distance is between the shapes' cores, which their margins pad out to full size.
  btGjkEpaSolver2::sResults result;
  const bool coresApart = btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, {1, 0, 0}, result);
  // Distance also returns false when the solver fails, so the status must say that the cores
  // really overlap.
  if (!coresApart) return result.status == btGjkEpaSolver2::sResults::Penetrating;
  // With margins of 0.04 each, cores 0.07 apart touch, since 0.07 is within 0.08.
  return result.distance <= a.getMargin() + b.getMargin();
}

}  // namespace

ColliderState::ColliderState(Collider& collider) : collider_(collider), serial_(Simulation::Get().NextSerial()) {
  object_.setUserPointer(this);
  Note(kPose | kShape | kPlaceInTree);
}

ColliderState::~ColliderState() {
  Withdraw();
  LeaveCarrier();
}

void ColliderState::NoteBelow(const Object& object, Change change) {
  for (const Ref<Collider>& collider : object.GetAllBelow<Collider>()) {
    if (ColliderState* state = Of(*collider)) state->Note(change);
  }
}

void ColliderState::Note(int changes) {
  // Zero bits mean that no Sync is pending, so only the first change queues the collider and later
  // ones just add their bits.
  if (changes_ == 0) Simulation::Get().SyncLater(collider_);
  changes_ |= changes;
}

void ColliderState::Sync() {
  if (changes_ == 0) return;
  if (changes_ & kPlaceInTree) FindBody();
  const Role role = changes_ == kPose ? role_ : FindRole();
  // The space filters pairs by role and layer, so a change of either must take the collider out
  // and in again. This comes before role_ is renewed because DisturbNeighbours goes by the old
  // one: a solid that turns trigger must still wake what rested on it.
  if (role != role_ || collider_.Layer() != layer_ || changes_ & kFilter) Withdraw();
  role_ = role;
  layer_ = collider_.Layer();

  const Vec3 scale = collider_.Owner().Scale();
  if (NeedsNewShape(scale)) {
    Withdraw();
    scale_ = scale;
    madeConvex_ = role_ == Role::kDynamic || role_ == Role::kTrigger;
    shape_ = Shape::Make(collider_.geometry_, scale, madeConvex_);
    if (shape_) object_.setCollisionShape(&shape_->Bullet());
  }
  // Cleared ahead of the return for a missing shape, or Note would never queue this collider
  // again.
  changes_ = 0;
  collider_.Owner().LocalToWorld();  // Reading the pose asks to hear of its next change.
  if (!shape_) return;

  const Pose local = FindLocalPose();
  const bool isNew = !object_.getBroadphaseHandle();
  if (!isNew && local == local_) return;
  if (!isNew) DisturbNeighbours();
  local_ = local;
  Place(carrier_ ? carrier_->TruePose() * local_ : local_);
  DisturbNeighbours();
}

void ColliderState::FindBody() {
  const bool isAlwaysFree =
      std::holds_alternative<Collider::Ground>(collider_.geometry_) || dynamic_cast<CharacterMover*>(&collider_);
  BodyState* body = isAlwaysFree ? nullptr : BodyState::OnOrAbove(&collider_.Owner());
  BodyState* carrier = body ? &body->Carrier() : nullptr;
  Body* own = body ? &body->Owner() : nullptr;
  if (carrier == carrier_ && own == body_) return;
  // Done while carrier_ is still the old one, so that the old carrier hears of the lost shape.
  Withdraw();
  LeaveCarrier();
  body_ = own;
  carrier_ = carrier;
  if (carrier_) carrier_->Attach(*this);
}

ColliderState::Role ColliderState::FindRole() const {
  if (collider_.trigger_) return Role::kTrigger;
  if (carrier_) return carrier_->IsDynamic() ? Role::kDynamic : Role::kKinematic;
  return dynamic_cast<CharacterMover*>(&collider_) ? Role::kMover : Role::kStatic;
}

bool ColliderState::NeedsNewShape(Vec3 scale) const {
  const bool mustBeConvex = role_ == Role::kDynamic || role_ == Role::kTrigger;
  const bool isMesh = std::holds_alternative<Collider::Triangles>(collider_.geometry_);
  // The scale is held against the one the shape was built with, so slow drift adds up until it
  // passes the limit. Convexity matters to meshes alone.
  return changes_ & kShape || glm::distance(scale, scale_) > kSameScale || (isMesh && mustBeConvex != madeConvex_);
}

// Built from local poses alone, so that it stays the very same wherever the carrier goes.
Pose ColliderState::FindLocalPose() const {
  const Object* object = &collider_.Owner();
  if (shape_->Field()) return {object->Position() + collider_.centre_ + shape_->Offset()};
  const Object* top = carrier_ ? &carrier_->Owner().Owner() : nullptr;
  Pose pose{collider_.centre_};
  // Climbs to the carrier, or to the root without one. A centre at x = 1 on an object with local
  // scale 2 and position 3, unrotated, gives 1 * 2 + 3 = 5 in its parent. The carrier's own scale
  // is applied after the loop, but its position and rotation come in with TruePose.
  for (; object != top; object = object->Parent()) {
    pose.position *= object->LocalScale();
    pose = Pose{object->LocalPosition(), object->LocalRotation()} * pose;
  }
  if (top) pose.position *= top->Scale();
  return pose * Pose{shape_->Offset()};
}

void ColliderState::LeaveCarrier() {
  if (carrier_) std::exchange(carrier_, nullptr)->Detach(*this);
}

void ColliderState::FollowCarrier() {
  if (object_.getBroadphaseHandle()) Place(carrier_->TruePose() * local_);
}

void ColliderState::Place(const Pose& world) {
  world_ = world;
  bounds_ = Placed(shape_->LocalBounds(), world);
  object_.setWorldTransform(ToBullet(world));
  Simulation& simulation = Simulation::Get();
  lastMoved_ = simulation.StepNumber();
  if (!carrier_) simulation.NoteFreeMove(serial_);
  simulation.Space().Place(*this);
}

void ColliderState::Withdraw() {
  if (!object_.getBroadphaseHandle()) return;
  Simulation& simulation = Simulation::Get();
  lastMoved_ = simulation.StepNumber();  // Its pairs are gone, which is news to them as a move is.
  if (!carrier_) simulation.NoteFreeMove(serial_);
  simulation.Space().Remove(*this);
  DisturbNeighbours();
  bounds_ = {};
}

void ColliderState::DisturbNeighbours() const {
  if (!IsSolid()) return;
  if (carrier_) carrier_->NoteNewShape();
  Simulation::Get().WakeAround(bounds_);
}

const Surface& ColliderState::GetSurface() const {
  static const Surface kPlain;
  return collider_.surface_ ? *collider_.surface_ : kPlain;
}

bool ColliderState::IsInSolver() const { return carrier_ && carrier_->IsInSolver(); }

bool ColliderState::Overlaps(const btConvexShape& shape, const Pose& pose, const Bounds& bounds) const {
  if (!Overlap(bounds, bounds_)) return false;
  if (const btConvexShape* own = shape_->Convex()) return Touch(shape, ToBullet(pose), *own, ToBullet(world_));
  static std::vector<Facet> facets;
  facets.clear();
  CollectFacets(bounds, facets);
  return std::ranges::any_of(facets, [&](const Facet& facet) {
    btTriangleShape triangle(ToBullet(facet.corners[0]), ToBullet(facet.corners[1]), ToBullet(facet.corners[2]));
    triangle.setMargin(0.f);
    // The facets were collected in world space, hence the identity.
    return Touch(shape, ToBullet(pose), triangle, btTransform::getIdentity());
  });
}

std::optional<Ray> ColliderState::GroundAt(Vec3 point) const {
  const HeightField* field = shape_->Field();
  if (!field || !bounds_.Contains({point.x, bounds_.max.y, point.z})) return {};
  // FindLocalPose added the shape's offset, so taking it off gives the terrain's own origin. With
  // that at y = 10, a height of 3 gives ground at 13.
  const Vec3 origin = world_.position - shape_->Offset(), local = point - origin;
  return Ray{{point.x, origin.y + field->HeightAt(local.x, local.z), point.z}, field->NormalAt(local.x, local.z)};
}

}  // namespace engine
