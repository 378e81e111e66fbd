#pragma once

#include "engine/core/service.h"
#include "engine/physics/collision/collision_space.h"
#include "engine/physics/collision/contact_delivery.h"
#include "engine/physics/simulation/body_state.h"
#include "engine/physics/simulation/islands.h"
#include "engine/physics/simulation/solver.h"

namespace engine {

/// The physical world. Scripts' changes are only noted as they happen, and taken over together by Sync. A step is cut
/// into sub-steps of at most a hundredth of a second, which is why handling does not depend on its length.
class Simulation : public Service<Simulation> {
 public:
  Vec3 gravity{0.f, -9.81f, 0.f};

  void Step(float seconds);
  /// Puts the objects `blend` of the way through the last step: 1 is their true pose.
  void ShowPoses(float blend);
  void ShowFrame(float blend);
  void Sync() {
    if (syncDue_) SyncNow();
  }

  CollisionSpace& Space() { return space_; }
  std::uint64_t NextSerial() { return ++serial_; }
  /// Of the running step, or between steps of the coming one.
  std::uint64_t StepNumber() const { return stepNumber_; }

  void Add(BodyState& body);
  void Remove(BodyState& body);
  void Add(Link& link) { links_.push_back(&link); }
  void Remove(Link& link) { std::ranges::replace(links_, &link, nullptr); }

  void SyncLater(Collider& collider);
  void SyncBodiesLater() { syncDue_ = true; }
  void NoteNewTree() { syncDue_ = treeChanged_ = true; }
  /// While it is, changes of pose are the simulation's own doing.
  bool IsShowingPoses() const { return showing_; }
  /// Has the object's pose read once the showing is over, so that its next change is told again.
  void WatchAgain(const Object& object) { toWatchAgain_.push_back(&object); }

  /// A collider that no body carries moved, or left the space. Only the touches of those are looked at again.
  void NoteFreeMove(std::uint64_t colliderSerial) {
    if (freeMoved_.empty() || freeMoved_.back() != colliderSerial) freeMoved_.push_back(colliderSerial);
  }

  int FreeMovedInLastStep() const { return freeMovedInLastStep_; }
  int StaysToldInLastStep() const { return contacts_.StaysTold(); }

  void WakeAround(const Bounds& bounds);
  void WakeIsland(std::uint64_t island);

 private:
  void SyncNow();
  void FollowLeaps();
  void SubStep(float seconds);
  void WakeTheTouched();
  void SleepTheStill();

  CollisionSpace space_;
  Solver solver_;
  Islands islands_;
  ContactDelivery contacts_;

  std::vector<BodyState*> bodies_;  ///< Each after those above it.
  std::vector<Link*> links_;        ///< Null where one left since the last step.
  std::vector<BodyState*> moving_;
  std::vector<btPersistentManifold*> pressing_;
  std::vector<Ref<Collider>> changedColliders_;
  std::vector<const Object*> toWatchAgain_;
  std::vector<std::uint64_t> freeMoved_;  ///< The serials of the free colliders moved since the last comparison.
  int freeMovedInLastStep_ = 0;
  std::uint64_t serial_ = 0;
  std::uint64_t stepNumber_ = 1;
  bool syncDue_ = false;
  bool treeChanged_ = false;
  bool showing_ = false;
};

}  // namespace engine
