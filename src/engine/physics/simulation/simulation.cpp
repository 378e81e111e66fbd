/*
 * Advances the physical world: each step takes over noted changes, runs its sub-steps, then
 * compares contacts and lets still bodies sleep. A sub-step finds contacts, wakes what awake
 * bodies touch, hands the awake bodies to the solver and moves them on. moving_ and pressing_ are
 * refilled by each sub-step, and SleepTheStill reads what the last one left there. Contacts and
 * links report at the very end, once the poses are true and the step number has moved on.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/physics/links/link.h"

namespace engine {
namespace {

constexpr float kLongestSubStep = 0.01f;
/// How many trailers in a row follow a teleport.
constexpr int kLongestTrain = 4;
constexpr float kWakeReach = 0.05f;

/// The two bodies that a manifold's points act between; both none if it has no points that count.
std::pair<BodyState*, BodyState*> BodiesOf(const btPersistentManifold& manifold) {
  // A manifold without points is no touch. Ignoring is asked of both sides, since either body may
  // hold the exception. A collider without a carrier gives none on its side only, so callers must
  // expect one null beside a body.
  if (manifold.getNumContacts() == 0) return {};
  BodyState* a = ColliderState::Of(*manifold.getBody0()).Carrier();
  BodyState* b = ColliderState::Of(*manifold.getBody1()).Carrier();
  if (a && b && (a->Ignores(b) || b->Ignores(a))) return {};
  return {a, b};
}

}  // namespace

void Simulation::Add(BodyState& body) {
  bodies_.push_back(&body);
  NoteNewTree();
}

void Simulation::Remove(BodyState& body) {
  std::erase(bodies_, &body);
  NoteNewTree();
}

void Simulation::SyncLater(Collider& collider) {
  changedColliders_.emplace_back(collider);
  syncDue_ = true;
}

void Simulation::SyncNow() {
  if (std::exchange(treeChanged_, false)) {
    for (BodyState* body : bodies_) body->FindBodyAbove();
    std::ranges::stable_sort(bodies_, {}, &BodyState::Depth);
  }
  for (BodyState* body : bodies_) body->SyncPose();
  for (const Collider* collider : changedColliders_) {
    if (ColliderState* state = collider ? ColliderState::Of(*collider) : nullptr) state->Sync();
  }
  changedColliders_.clear();
  for (BodyState* body : bodies_) body->SyncMass();
  FollowLeaps();
  syncDue_ = false;
}

void Simulation::FollowLeaps() {
  // A link may move a body that stands earlier in bodies_, which this pass has already gone by, so
  // the next pass takes it up. The fixed number of passes ends the work even where links form a
  // ring.
  for (int pass = 0; pass < kLongestTrain; ++pass) {
    for (BodyState* body : bodies_) {
      if (!body->TakeLeap()) continue;
      for (Link* link : links_) {
        if (link) link->OnLeap(*body);
      }
    }
  }
}

void Simulation::ShowPoses(float blend) {
  Sync();
  showing_ = true;
  for (BodyState* body : bodies_) body->ShowPose(blend);
  showing_ = false;
  for (const Object* object : toWatchAgain_) object->LocalToWorld();
  toWatchAgain_.clear();
}

void Simulation::ShowFrame(float blend) {
  ShowPoses(blend);
  for (Link* link : links_) {
    if (link) link->Show(blend);
  }
}

void Simulation::Step(float seconds) {
  ShowPoses(1.f);
  std::erase(links_, nullptr);
  for (BodyState* body : bodies_) body->BeginStep(seconds);
  for (Link* link : links_) link->BeginStep(seconds);

  // The 0.01 taken off keeps a rounding error from adding a sub-step: 0.02 s gives 1.99 and so 2
  // sub-steps, 0.025 s gives 2.49 and so 3. A step of 0 s still runs one.
  const int subSteps = std::max(int(std::ceil(seconds / kLongestSubStep - 0.01f)), 1);
  for (int i = 0; i < subSteps; ++i) SubStep(seconds / float(subSteps));

  for (BodyState* body : bodies_) body->EndStep(seconds);
  contacts_.RecordTriggers(space_, stepNumber_);
  contacts_.Compare(stepNumber_, freeMoved_);
  freeMovedInLastStep_ = int(freeMoved_.size());
  freeMoved_.clear();
  ++stepNumber_;
  SleepTheStill();
  ShowPoses(1.f);

  contacts_.Deliver();
  // An index and a count taken beforehand hold even if a report adds a link and the vector moves
  // its storage. A link added here waits for the next step; one removed is null.
  for (size_t i = 0, count = links_.size(); i < count; ++i) {
    if (links_[i]) links_[i]->Report();
  }
}

void Simulation::SubStep(float seconds) {
  space_.FindContacts();
  WakeTheTouched();
  moving_.clear();
  for (BodyState* body : bodies_) {
    if (body->IsAwake()) {
      body->EnterSolver(seconds, gravity, int(moving_.size()));
      moving_.push_back(body);
    } else {
      body->StayOutOfSolver();
    }
  }
  pressing_.clear();
  if (moving_.empty()) return;
  for (btPersistentManifold* manifold : space_.Manifolds()) {
    const auto [a, b] = BodiesOf(*manifold);
    // Asked only after the loop above has settled for all bodies who is in the solver. One such
    // side is enough, so a moving body still presses on static ground.
    if ((a && a->IsInSolver()) || (b && b->IsInSolver())) pressing_.push_back(manifold);
  }

  solver_.Run(moving_, pressing_, links_, seconds);
  for (const btPersistentManifold* manifold : pressing_) contacts_.Record(*manifold);
  for (BodyState* body : moving_) body->Advance(seconds);
}

void Simulation::WakeTheTouched() {
  // Waking spreads through a pile, so passes repeat until one wakes nobody. If B-C is listed
  // before A-B and only A is awake, the first pass wakes B and the second C. IsAwake is asked
  // again after Wake, because a body that stays asleep would otherwise keep the loop going for
  // ever.
  for (bool woke = true; woke;) {
    woke = false;
    for (const btPersistentManifold* manifold : space_.Manifolds()) {
      const auto [a, b] = BodiesOf(*manifold);
      if (!a || !b || a->IsAwake() == b->IsAwake()) continue;
      BodyState& sleeper = a->IsAwake() ? *b : *a;
      sleeper.Wake();
      woke |= sleeper.IsAwake();
    }
  }
}

void Simulation::SleepTheStill() {
  if (std::ranges::none_of(moving_, &BodyState::IsReadyToSleep)) return;
  islands_.Reset(moving_.size());
  for (const btPersistentManifold* manifold : pressing_) {
    const auto [a, b] = BodiesOf(*manifold);
    islands_.Join(a, b);
  }
  for (const Link* link : links_) link->Bind(islands_);
  islands_.SleepTheStill(moving_);
}

void Simulation::WakeAround(const Bounds& bounds) {
  if (bounds.IsEmpty()) return;
  const Bounds region = Grown(bounds, kWakeReach);
  space_.ForEachIn(region, [](const ColliderState& collider) {
    if (collider.IsSolid() && collider.Carrier()) collider.Carrier()->Wake();
  });
  for (Link* link : links_) {
    if (link) link->OnDisturbed(region);
  }
}

void Simulation::WakeIsland(std::uint64_t island) {
  for (BodyState* body : bodies_) {
    if (body->Island() == island) body->Wake();
  }
}

}  // namespace engine
