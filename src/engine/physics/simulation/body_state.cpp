#include "engine/physics/simulation/body_state.h"

#include <unordered_map>

#include "engine/physics/queries.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

/// Metres and radians within which an object counts as not moved; more than reparenting rounds a pose by.
constexpr float kSamePlace = 2e-4f;
constexpr float kSameTurn = 2e-5f;
constexpr float kLeapDistance = 0.5f;
constexpr float kLeapTurn = 20.f * kDegToRad;
constexpr float kSecondsToSleep = 1.f;
constexpr float kTopSpeed = 300.f;

/// The bodies that have entered, by object: an object may hold thousands of static colliders, each of which looks
/// for its body, and a search of the object's components for each would take seconds.
std::unordered_map<const Object*, BodyState*>& Entered() {
  static std::unordered_map<const Object*, BodyState*> entered;
  return entered;
}
constexpr float kTopAngularSpeed = 60.f;

float TurnBetween(Quat a, Quat b) { return glm::length(RotationVector(b * glm::conjugate(a))); }

Quat Turned(Quat rotation, Vec3 radians) {
  const float angle = glm::length(radians);
  return angle > 1e-9f ? glm::normalize(glm::angleAxis(angle, radians / angle) * rotation) : rotation;
}

/// For each axis, the sum of the other two.
Vec3 Across(Vec3 v) { return {v.y + v.z, v.x + v.z, v.x + v.y}; }

/// Adds up evenly filled shapes, for a mass of one.
class MassSpread {
 public:
  void Add(const ColliderState& collider) {
    const Vec3 size = collider.GetShape().LocalBounds().Size();
    const bool isBox = collider.GetShape().Bullet().getShapeType() == BOX_SHAPE_PROXYTYPE;
    // The others are rounder than their bounds.
    const float volume = size.x * size.y * size.z * (isBox ? 1.f : 0.7f);
    const Vec3 spread = size * size / (isBox ? 12.f : 16.f);
    const Pose& pose = collider.PoseInCarrier();
    const Mat3 axes = glm::mat3_cast(pose.rotation);
    volume_ += volume;
    first_ += pose.position * volume;
    second_ += (glm::matrixCompMult(axes, axes) * spread + pose.position * pose.position) * volume;
  }

  Vec3 Centre() const { return volume_ > 0.f ? first_ / volume_ : Vec3{}; }
  /// About the centre. With no shape at all, that of a metre cube.
  Vec3 Inertia() const {
    if (volume_ <= 0.f) return Vec3(1.f / 6.f);
    const Vec3 inertia = Across(second_ / volume_ - Centre() * Centre());
    // A pole that spins far more easily than it tumbles would unsettle the solver.
    return glm::max(inertia, std::max({inertia.x, inertia.y, inertia.z, 1e-3f}) * 0.05f);
  }

 private:
  float volume_ = 0.f;
  Vec3 first_, second_;
};

}  // namespace

BodyState::BodyState(Body& body) : body_(body), rigid_(1.f, nullptr, nullptr) { rigid_.setFlags(0); }

BodyState* BodyState::OnOrAbove(const Object* object) {
  for (; object; object = object->Parent()) {
    const auto entered = Entered().find(object);
    if (entered != Entered().end() && entered->second->Owner().IsRunning()) return entered->second;
  }
  return nullptr;
}

Vec3 BodyState::TurnFrom(Vec3 impulse) const {
  return kinematic ? Vec3{} : pose_.rotation * (glm::conjugate(pose_.rotation) * impulse / Inertia());
}

void BodyState::Enter() {
  Entered().try_emplace(&body_.Owner(), this);
  previous_ = written_ = shown_ = ObjectPose();
  SetPose(shown_);
  objectMoved_ = objectDragged_ = false;
  Simulation::Get().Add(*this);
  NoteNewShape();
  ColliderState::NoteBelow(body_.Owner(), ColliderState::kPlaceInTree);
}

void BodyState::Leave() {
  if (const auto entered = Entered().find(&body_.Owner()); entered != Entered().end() && entered->second == this) {
    Entered().erase(entered);
  }
  while (!colliders_.empty()) {
    colliders_.back()->Note(ColliderState::kPlaceInTree | ColliderState::kFilter);
    colliders_.back()->LeaveCarrier();
  }
  ColliderState::NoteBelow(body_.Owner(), ColliderState::kPlaceInTree);
  Simulation::Get().Remove(*this);
  above_ = nullptr;
  velocity = angularVelocity = force = torque = {};
  destination.reset();
  StayOutOfSolver();
}

void BodyState::Detach(ColliderState& collider) {
  std::erase(colliders_, &collider);
  if (collider.IsSolid()) NoteNewShape();
}

void BodyState::NoteMovedObject() {
  Simulation& simulation = Simulation::Get();
  if (simulation.IsShowingPoses()) {
    objectDragged_ = true;
  } else {
    objectMoved_ = true;
    simulation.SyncBodiesLater();
  }
}

void BodyState::NoteNewShape() {
  shapeChanged_ = true;
  Wake();
  Simulation::Get().SyncBodiesLater();
}

void BodyState::FindBodyAbove() {
  BodyState* above = OnOrAbove(body_.Owner().Parent());
  above_ = above ? &above->body_ : nullptr;
}

Pose BodyState::ObjectPose() const { return {body_.Owner().Position(), body_.Owner().Rotation()}; }

// In a frame the object lags a little behind the body. Whatever the script left as it was keeps its true value, so
// that clamping a boat's height every frame does not also hold the boat back.
void BodyState::SyncPose() {
  if (!std::exchange(objectMoved_, false)) return;
  const Pose object = ObjectPose();
  const glm::bvec3 shifted = glm::greaterThan(glm::abs(object.position - shown_.position), Vec3(kSamePlace));
  const bool turned = TurnBetween(shown_.rotation, object.rotation) > kSameTurn;
  if (!glm::any(shifted) && !turned) return;
  const auto merged = [&](const Pose& own) {
    return Pose{glm::mix(own.position, object.position, shifted), turned ? object.rotation : own.rotation};
  };
  const Pose previous = merged(previous_);
  Teleport(merged(pose_));
  previous_ = previous;
  written_ = shown_ = object;
}

void BodyState::Teleport(const Pose& pose) {
  leapt_ |= glm::distance(pose.position, pose_.position) > kLeapDistance ||
            TurnBetween(pose_.rotation, pose.rotation) > kLeapTurn;
  const auto wakeNeighbours = [&] {
    for (const ColliderState* collider : colliders_) {
      if (collider->IsSolid()) Simulation::Get().WakeAround(collider->WorldBounds());
    }
  };
  wakeNeighbours();
  previous_ = pose;
  SetPose(pose);
  MoveColliders(true);
  wakeNeighbours();
  Wake();
}

void BodyState::SetPose(const Pose& pose) {
  pose_ = pose;
  centre_ = pose.position + pose.rotation * LocalCentre();
}

void BodyState::SyncMass() {
  if (!std::exchange(shapeChanged_, false)) return;
  MassSpread spread;
  localBounds_ = {};
  for (const ColliderState* collider : colliders_) {
    if (!collider->IsSolid() || !collider->HasShape() || collider->OwnBody() != &body_) continue;
    spread.Add(*collider);
    localBounds_.Include(Placed(collider->GetShape().LocalBounds(), collider->PoseInCarrier()));
  }
  localCentre_ = spread.Centre();
  inertia_ = spread.Inertia() * mass;
  SetPose(pose_);
  rigid_.setMassProps(kinematic ? 0.f : mass, ToBullet(kinematic ? Vec3{} : Inertia()));
  rigid_.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
}

void BodyState::ShowPose(float blend) {
  if (&Carrier() != this) {
    if (std::exchange(objectDragged_, false)) SetPose(previous_ = written_ = shown_ = ObjectPose());
    return;
  }
  Pose pose = pose_;
  if (interpolated && blend < 1.f && previous_ != pose_) {
    pose = {Lerp(previous_.position, pose_.position, blend), Lerp(previous_.rotation, pose_.rotation, blend)};
  }
  if (pose == written_ && !objectDragged_) return;
  body_.Owner().SetPose(pose.position, pose.rotation);
  written_ = pose;
  shown_ = ObjectPose();
  objectDragged_ = false;
}

void BodyState::BeginStep(float seconds) {
  previous_ = pose_;
  ignored.clear();
  if (!kinematic) return;
  awake_ = destination.has_value();
  velocity = angularVelocity = {};
  if (!destination) return;
  velocity = (destination->position + destination->rotation * LocalCentre() - centre_) / seconds;
  angularVelocity = RotationVector(destination->rotation * glm::conjugate(pose_.rotation)) / seconds;
}

void BodyState::EnterSolver(float seconds, Vec3 gravity, int index) {
  Vec3 linear = velocity, angular = angularVelocity;
  if (!kinematic) {
    linear = (linear + (force / mass + (usesGravity ? gravity : Vec3{})) * seconds) / (1.f + linearDamping * seconds);
    angular = (angular + TurnFrom(torque) * seconds) / (1.f + angularDamping * seconds);
  }
  solverIndex_ = index;
  rigid_.setWorldArrayIndex(index);
  rigid_.setLinearVelocity(ToBullet(linear));
  rigid_.setAngularVelocity(ToBullet(angular));
  rigid_.setCenterOfMassTransform(ToBullet(Pose{centre_, pose_.rotation}));
}

void BodyState::Advance(float seconds) {
  if (!kinematic) {
    velocity = ClampLength(FromBullet(rigid_.getLinearVelocity()), kTopSpeed);
    angularVelocity = ClampLength(FromBullet(rigid_.getAngularVelocity()), kTopAngularSpeed);
    // The solver moves a body only to push it out of another.
    const bool pushed = !(rigid_.getWorldTransform() == rigid_.getInterpolationWorldTransform());
    const Pose solved = pushed ? FromBullet(rigid_.getWorldTransform()) : Pose{centre_, pose_.rotation};
    if (!IsFinite(velocity + angularVelocity + solved.position) || !IsFinite(solved.rotation)) {
      velocity = angularVelocity = {};
      return ReportFault(body_.Owner().Path() + " was stopped: its motion was not finite");
    }
    centre_ = solved.position;
    pose_.rotation = solved.rotation;
    StopAtThinWalls(velocity * seconds);
  }
  centre_ += velocity * seconds;
  pose_.rotation = Turned(pose_.rotation, angularVelocity * seconds);
  pose_.position = centre_ - pose_.rotation * LocalCentre();
  MoveColliders(false);
}

// A body that travels more than its own half thickness at once could skip a wall. It is held back so that it ends up
// just inside, where the next contact finds it.
void BodyState::StopAtThinWalls(Vec3 travel) {
  const Vec3 size = localBounds_.Size();
  const float reach = 0.25f * std::min({size.x, size.y, size.z}), distance = glm::length(travel);
  if (localBounds_.IsEmpty() || distance < reach) return;
  const Ray path{pose_.position + pose_.rotation * localBounds_.Centre(), travel / distance};
  const LayerMask layers = Simulation::Get().Space().LayersMeeting(colliders_.front()->Layer());
  const std::optional<Hit> hit = Raycast(path, distance + reach, {layers, Triggers::kIgnore, &body_.Owner()});
  if (!hit || ColliderState::Of(*hit->collider)->GetRole() != ColliderState::Role::kStatic) return;
  centre_ -= path.direction * std::min(distance + reach - hit->distance, distance);
}

void BodyState::MoveColliders(bool triggersToo) {
  for (ColliderState* collider : colliders_) {
    if (triggersToo || collider->IsSolid()) collider->FollowCarrier();
  }
}

void BodyState::EndStep(float seconds) {
  force = torque = {};
  if (destination) {
    SetPose(*std::exchange(destination, std::nullopt));
    for (const ColliderState* collider : colliders_) {
      if (collider->IsSolid()) Simulation::Get().WakeAround(collider->WorldBounds());
    }
  }
  if (!IsInSolver()) return;
  MoveColliders(true);
  const float radius = std::max(0.5f * glm::length(localBounds_.Size()), 0.25f);
  // It is judged by how far it gets, so that a plank that rattles on a ridge falls asleep too.
  if (stillFor_ == 0.f) stillAt_ = pose_;
  const float way =
      glm::distance(stillAt_.position, pose_.position) + TurnBetween(stillAt_.rotation, pose_.rotation) * radius;
  stillFor_ = way < 0.5f * sleepThreshold * kSecondsToSleep ? stillFor_ + seconds : 0.f;
}

bool BodyState::IsReadyToSleep() const { return stillFor_ >= kSecondsToSleep; }

void BodyState::Wake() {
  stillFor_ = 0.f;
  if (kinematic || std::exchange(awake_, true)) return;
  if (const std::uint64_t island = std::exchange(island_, 0)) Simulation::Get().WakeIsland(island);
}

void BodyState::Sleep(std::uint64_t island) {
  awake_ = false;
  island_ = island;
  velocity = angularVelocity = force = torque = {};
}

}  // namespace engine
