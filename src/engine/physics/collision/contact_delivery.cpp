/*
 * Turns Bullet's contact points and trigger overlaps into begin, stay and end calls on components.
 * Record and RecordTriggers gather this step's touches, Compare sets them against those kept from
 * before, and Deliver makes the calls, so they must run in that order. Touches that go on are kept
 * in lasting_, or in quiet_ when no component would heed their stays. Both lists stay sorted by
 * key, the pair's serials with the lower first, as the binary searches and merges need.
 */
#include "engine/physics/collision/contact_delivery.h"

#include "engine/physics/collision/collision_space.h"
#include "engine/physics/simulation/body_state.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Metres apart at which two colliders touch even if they don't press.
constexpr float kTouching = 0.005f;

Vec3 VelocityAt(const ColliderState& collider, Vec3 point) {
  return collider.Carrier() ? collider.Carrier()->VelocityAt(point) : Vec3{};
}

bool Intersect(const ColliderState& a, const ColliderState& b) {
  if (const btConvexShape* convex = a.GetShape().Convex()) return b.Overlaps(*convex, a.WorldPose(), a.WorldBounds());
  // Swaps once to bring the convex shape first; two shapes that aren't convex never intersect
  // here.
  return b.GetShape().Convex() && Intersect(b, a);
}

}  // namespace

ContactDelivery::Touch::Touch(const ColliderState& a, const ColliderState& b)
    : key(a.Serial(), b.Serial()), first(a.Owner()), second(b.Owner()), trigger(a.IsTrigger() || b.IsTrigger()) {}

// A collider switched off and on again has a new serial, so an old touch of it no longer matches.
// One that is gone or off counts as 0.
bool ContactDelivery::Touch::IsCurrent() const {
  const auto serialOf = [](const Collider* collider) {
    const ColliderState* state = collider ? ColliderState::Of(*collider) : nullptr;
    return state ? state->Serial() : 0;
  };
  return key == Key(serialOf(first), serialOf(second));
}

void ContactDelivery::Touch::Flip() {
  std::swap(key.first, key.second);
  std::swap(first, second);
  relativeVelocity = -relativeVelocity;
  impulse = -impulse;
  for (size_t i = 0; i < pointCount; ++i) points[i].normal = -points[i].normal;
}

void ContactDelivery::Record(const btPersistentManifold& manifold) {
  const ColliderState &a = ColliderState::Of(*manifold.getBody0()), &b = ColliderState::Of(*manifold.getBody1());
  Touch touch(a, b);
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    // A point 0.008 apart is dropped without an impulse but kept with one, since it did press.
    if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0.f) continue;
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    touch.points[touch.pointCount++] = {FromBullet(point.getPositionWorldOnA()), normal};
    touch.impulse += normal * point.getAppliedImpulse();
  }
  if (touch.pointCount == 0) return;
  // How b moves as seen from a, in the manifold's order; Flip then turns it along with the rest if
  // b has the lower serial.
  touch.relativeVelocity = VelocityAt(b, touch.points[0].point) - VelocityAt(a, touch.points[0].point);
  if (a.Serial() > b.Serial()) touch.Flip();
  recorded_.push_back(touch);
}

void ContactDelivery::RecordTriggers(CollisionSpace& space, std::uint64_t stepNumber) {
  space.ForEachTriggerPair([&](const ColliderState& one, const ColliderState& other) {
    // A pair at rest isn't tested again: GoesOn carries its touch over as a stay.
    if (one.LastMoved() != stepNumber && other.LastMoved() != stepNumber) return;
    const bool inOrder = one.Serial() < other.Serial();
    const ColliderState &a = inOrder ? one : other, &b = inOrder ? other : one;
    if (Intersect(a, b)) recorded_.emplace_back(a, b);
  });
}

bool ContactDelivery::Contains(const std::vector<Touch>& touches, Key key) {
  return std::ranges::binary_search(touches, key, {}, &Touch::key);
}

// The first record of a pair has the blow's points and speed; the later ones only add their impulse.
void ContactDelivery::MergeSubSteps() {
  // Stable, so that the earliest record of a pair stays in front. Impulses of 3, 0 and 2 along one
  // normal then become one touch with 5.
  std::ranges::stable_sort(recorded_, {}, &Touch::key);
  size_t kept = 0;
  for (const Touch& touch : recorded_) {
    if (kept > 0 && recorded_[kept - 1].key == touch.key) {
      recorded_[kept - 1].impulse += touch.impulse;
    } else {
      recorded_[kept++] = touch;
    }
  }
  recorded_.erase(recorded_.begin() + std::ptrdiff_t(kept), recorded_.end());
}

bool ContactDelivery::Involves(const Touch& touch, const std::vector<std::uint64_t>& serials) {
  return std::ranges::binary_search(serials, touch.key.first) || std::ranges::binary_search(serials, touch.key.second);
}

void ContactDelivery::Compare(std::uint64_t stepNumber, std::vector<std::uint64_t>& freeMoved) {
  MergeSubSteps();
  for (Touch& touch : recorded_) {
    // Both lists still hold the last step's touches here. quiet_ counts too, or a quiet pair that
    // moved while overlapping would begin a second time.
    touch.phase = Contains(lasting_, touch.key) || Contains(quiet_, touch.key) ? Phase::kStay : Phase::kBegin;
    touch.due = true;
  }
  ended_.clear();
  // What is left of the lasting ones after this is at rest or asleep.
  std::erase_if(lasting_, [&](Touch& touch) {
    // Dropped if it ended, if a collider is gone, or if this step's record replaces it; that
    // record is merged in below.
    if (!GoesOn(touch, stepNumber)) return true;
    if (!touch.due || !IsQuiet(touch)) return false;
    calmed_.push_back(std::move(touch));
    return true;
  });
  // ended_ gets one sorted run from lasting_ and a second from quiet_; this marks the seam for the
  // merge.
  const size_t endedOfLasting = ended_.size();
  const std::uint64_t creations = World::Get().Creations();
  // A new component may hear the stays, so all are asked again; else only those whose colliders moved or left.
  const bool created = std::exchange(creationsSeen_, creations) != creations;
  std::ranges::sort(freeMoved);
  freeMoved.erase(std::ranges::unique(freeMoved).begin(), freeMoved.end());
  if (created || !freeMoved.empty()) {
    std::erase_if(quiet_, [&](Touch& touch) {
      if (!created && !Involves(touch, freeMoved)) return false;
      if (!GoesOn(touch, stepNumber)) return true;
      if (IsQuiet(touch)) return false;
      woken_.push_back(std::move(touch));
      return true;
    });
  }
  // Each run is in key order and no two share a key: merges keep the order without sorting them again.
  const auto Merge = [](std::vector<Touch>& into, std::vector<Touch>& run) {
    if (run.empty()) return;
    const auto kept = std::ptrdiff_t(into.size());
    into.insert(into.end(), std::make_move_iterator(run.begin()), std::make_move_iterator(run.end()));
    std::ranges::inplace_merge(into, into.begin() + kept, {}, &Touch::key);
    run.clear();
  };
  std::ranges::inplace_merge(ended_, ended_.begin() + std::ptrdiff_t(endedOfLasting), {}, &Touch::key);
  Merge(lasting_, recorded_);
  Merge(lasting_, woken_);
  Merge(quiet_, calmed_);
}

// Returns false without an end when a collider is gone or off, or when the pair was recorded
// again. Otherwise a trigger pair at rest stays and is due, a solid pair with neither side in the
// solver is kept but not told, and the rest go to ended_.
bool ContactDelivery::GoesOn(Touch& touch, std::uint64_t stepNumber) {
  if (!touch.IsCurrent() || Contains(recorded_, touch.key)) return false;
  const ColliderState &a = *ColliderState::Of(*touch.first), &b = *ColliderState::Of(*touch.second);
  const bool atRest = a.LastMoved() != stepNumber && b.LastMoved() != stepNumber;
  touch.due = touch.trigger && atRest;
  if (touch.due) {
    touch.phase = Phase::kStay;
    return true;
  }
  if (!touch.trigger && !a.IsInSolver() && !b.IsInSolver()) return true;
  // A fresh touch, so the end carries no old points or impulse. The trigger flag is copied because
  // a role may have changed since, and the end must be of the same kind as the begin.
  Touch& ended = ended_.emplace_back(a, b);
  ended.phase = Phase::kEnd;
  ended.trigger = touch.trigger;
  return false;
}

// The stays of two triggers that hang on no body reach only their own objects. Once every component there has shown
// that it ignores them, and until one is created, telling them would do nothing.
bool ContactDelivery::IsQuiet(const Touch& touch) {
  if (!touch.trigger) return false;
  for (const Collider* collider : {touch.first.Get(), touch.second.Get()}) {
    if (ColliderState::Of(*collider)->OwnBody()) return false;
    for (const auto& component : collider->Owner().Components()) {
      if (!component->created_ || !(component->unusedCalls_ & (1 << Component::kTriggerStayCall))) return false;
    }
  }
  return true;
}

void ContactDelivery::Deliver() {
  for (Touch& touch : ended_) TellBoth(touch);
  staysTold_ = 0;
  for (Touch& touch : lasting_) {
    if (!touch.due) continue;
    staysTold_ += touch.phase == Phase::kStay;
    TellBoth(touch);
  }
}

void ContactDelivery::TellBoth(Touch& touch) {
  Tell(touch);
  touch.Flip();
  Tell(touch);
  // Flipped back so that the key has the lower serial first again, as the sorted lists need.
  touch.Flip();
}

void ContactDelivery::Tell(const Touch& touch) {
  // Asked for each side, since a receiver on the first may have switched a collider off.
  if (!touch.IsCurrent()) return;
  Object* own = &touch.first->Owner();
  const Body* body = ColliderState::Of(*touch.first)->OwnBody();
  // Objects are destroyed only between frames, so these two outlast the calls.
  for (Object* object : {own, body && &body->Owner() != own ? &body->Owner() : nullptr}) {
    if (!object) continue;
    // A receiver may deactivate the object, which silences the components after it. The count is
    // taken once, so components added by these calls don't lengthen the loop.
    for (size_t i = 0, count = object->Components().size(); i < count && object->IsActive(); ++i) {
      Component& receiver = *object->Components()[i];
      if (Heeds(receiver, touch)) receiver.Guarded([&] { Call(receiver, touch); });
    }
  }
}

// A stay is asked of a component only until its empty default has run once.
bool ContactDelivery::Heeds(const Component& receiver, const Touch& touch) {
  if (!receiver.created_) return false;
  if (touch.phase != Phase::kStay) return true;
  return !(receiver.unusedCalls_ & (1 << (touch.trigger ? Component::kTriggerStayCall : Component::kContactStayCall)));
}

void ContactDelivery::Call(Component& receiver, const Touch& touch) {
  Collider& other = *touch.second;
  if (touch.trigger) {
    if (touch.phase == Phase::kBegin) return receiver.OnTriggerBegin(other);
    return touch.phase == Phase::kStay ? receiver.OnTriggerStay(other) : receiver.OnTriggerEnd(other);
  }
  // Normals point from the second collider to the first, and Flip keeps it so: the impulse is the
  // one that the receiver's side got.
  const Contact contact{*touch.first,           other,         other.AttachedBody(),
                        touch.relativeVelocity, touch.impulse, {touch.points.data(), touch.pointCount}};
  if (touch.phase == Phase::kBegin) return receiver.OnContactBegin(contact);
  return touch.phase == Phase::kStay ? receiver.OnContactStay(contact) : receiver.OnContactEnd(contact);
}

}  // namespace engine
