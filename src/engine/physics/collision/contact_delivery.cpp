#include "engine/physics/collision/contact_delivery.h"

#include "engine/physics/collision/collision_space.h"
#include "engine/physics/simulation/body_state.h"

namespace engine {
namespace {

/// Metres apart at which two colliders touch even if they don't press.
constexpr float kTouching = 0.005f;

Vec3 VelocityAt(const ColliderState& collider, Vec3 point) {
  return collider.Carrier() ? collider.Carrier()->VelocityAt(point) : Vec3{};
}

bool Intersect(const ColliderState& a, const ColliderState& b) {
  if (const btConvexShape* convex = a.GetShape().Convex()) return b.Overlaps(*convex, a.WorldPose(), a.WorldBounds());
  return b.GetShape().Convex() && Intersect(b, a);
}

}  // namespace

ContactDelivery::Touch::Touch(const ColliderState& a, const ColliderState& b)
    : key(a.Serial(), b.Serial()), first(a.Owner()), second(b.Owner()), trigger(a.IsTrigger() || b.IsTrigger()) {}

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
    if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0.f) continue;
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    touch.points[touch.pointCount++] = {FromBullet(point.getPositionWorldOnA()), normal};
    touch.impulse += normal * point.getAppliedImpulse();
  }
  if (touch.pointCount == 0) return;
  touch.relativeVelocity = VelocityAt(b, touch.points[0].point) - VelocityAt(a, touch.points[0].point);
  if (a.Serial() > b.Serial()) touch.Flip();
  recorded_.push_back(touch);
}

void ContactDelivery::RecordTriggers(CollisionSpace& space, std::uint64_t stepNumber) {
  space.ForEachTriggerPair([&](const ColliderState& one, const ColliderState& other) {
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

void ContactDelivery::Compare(std::uint64_t stepNumber) {
  MergeSubSteps();
  for (Touch& touch : recorded_) {
    touch.phase = Contains(lasting_, touch.key) ? Phase::kStay : Phase::kBegin;
    touch.due = true;
  }
  ended_.clear();
  // What is left of the lasting ones after this is at rest or asleep.
  std::erase_if(lasting_, [&](Touch& touch) {
    if (!touch.IsCurrent() || Contains(recorded_, touch.key)) return true;
    const ColliderState &a = *ColliderState::Of(*touch.first), &b = *ColliderState::Of(*touch.second);
    const bool atRest = a.LastMoved() != stepNumber && b.LastMoved() != stepNumber;
    touch.due = touch.trigger && atRest;
    if (touch.due) {
      touch.phase = Phase::kStay;
      return false;
    }
    if (!touch.trigger && !a.IsInSolver() && !b.IsInSolver()) return false;
    Touch& ended = ended_.emplace_back(a, b);
    ended.phase = Phase::kEnd;
    ended.trigger = touch.trigger;
    return true;
  });
  // Both runs are in key order and share no key: a merge keeps the order without sorting them again.
  const auto kept = std::ptrdiff_t(lasting_.size());
  lasting_.insert(lasting_.end(), recorded_.begin(), recorded_.end());
  std::ranges::inplace_merge(lasting_, lasting_.begin() + kept, {}, &Touch::key);
  recorded_.clear();
}

void ContactDelivery::Deliver() {
  for (Touch& touch : ended_) TellBoth(touch);
  for (Touch& touch : lasting_) {
    if (touch.due) TellBoth(touch);
  }
}

void ContactDelivery::TellBoth(Touch& touch) {
  Tell(touch);
  touch.Flip();
  Tell(touch);
  touch.Flip();
}

void ContactDelivery::Tell(const Touch& touch) {
  if (!touch.IsCurrent()) return;
  Object* own = &touch.first->Owner();
  const Body* body = ColliderState::Of(*touch.first)->OwnBody();
  // Objects are destroyed only between frames, so these two outlast the calls.
  for (Object* object : {own, body && &body->Owner() != own ? &body->Owner() : nullptr}) {
    if (!object) continue;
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
  const Contact contact{*touch.first,           other,         other.AttachedBody(),
                        touch.relativeVelocity, touch.impulse, {touch.points.data(), touch.pointCount}};
  if (touch.phase == Phase::kBegin) return receiver.OnContactBegin(contact);
  return touch.phase == Phase::kStay ? receiver.OnContactStay(contact) : receiver.OnContactEnd(contact);
}

}  // namespace engine
