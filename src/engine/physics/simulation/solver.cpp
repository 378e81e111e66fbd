/*
 * Solves contacts and links together by calling the phases of Bullet's sequential impulse solver
 * one by one. Manifolds arrive between colliders, are pointed at the moving rigid bodies for the
 * solve and get their colliders back at the end. Between setup and finish, rolling resistance,
 * contacts and links take turns on the same solver bodies, so each sees what the others did.
 */
#include "engine/physics/simulation/solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/collision/collider_state.h"

namespace engine {
namespace {

constexpr int kUsualIterations = 12;

btContactSolverInfo Settings(std::span<BodyState* const> bodies, float seconds) {
  btContactSolverInfo info;
  info.m_timeStep = seconds;
  info.m_numIterations = kUsualIterations;
  // The most demanding body sets the count for the whole sub-step: one that asks for 20 gives
  // everybody 20, one that asks for 5 leaves the usual 12.
  for (const BodyState* body : bodies) info.m_numIterations = std::max(info.m_numIterations, body->solverIterations);
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  info.m_warmstartingFactor = 0.95f;
  // Overlap is undone by moving bodies, never by speeding them up, and at one rate whatever the step.
  info.m_splitImpulsePenetrationThreshold = 0.f;
  // At 0.01 s this undoes 0.2 of the overlap in a sub-step, at 0.005 s 0.1, so about the same per
  // second.
  info.m_erp2 = 20.f * seconds;
  info.m_splitImpulseTurnErp = 0.5f;
  info.m_linearSlop = 0.002f;
  // Below this approach speed nothing bounces, so resting bodies do not jitter.
  info.m_restitutionVelocityThreshold = 1.f;
  return info;
}

}  // namespace

void Solver::Run(std::span<BodyState* const> bodies, std::span<btPersistentManifold*> manifolds,
                 std::span<Link* const> links, float seconds) {
  const btContactSolverInfo info = Settings(bodies, seconds);
  rigids_.clear();
  colliders_.clear();
  busyLinks_.clear();
  for (BodyState* body : bodies) rigids_.push_back(&body->Bullet());
  for (btPersistentManifold* manifold : manifolds) PutBodiesForColliders(*manifold);

  const int count = int(rigids_.size());
  solveGroupCacheFriendlySetup(rigids_.data(), count, manifolds.data(), int(manifolds.size()), nullptr, 0, info,
                               nullptr);
  for (BodyState* body : bodies) {
    // Setup fills the pool and gives out the companion ids, so these pointers can be taken only
    // after it. They hold until the finish below empties the pool.
    if (body->IsDynamic()) body->solverBody = &m_tmpSolverBodyPool[body->Bullet().getCompanionId()];
  }
  rolling_.Clear();
  for (size_t i = 0; i < manifolds.size(); ++i) {
    rolling_.Add(*manifolds[i], ColliderState::Of(*colliders_[i].first), ColliderState::Of(*colliders_[i].second));
  }
  for (Link* link : links) {
    if (link && link->Prepare(seconds)) busyLinks_.push_back(link);
  }
  Iterate(info);
  // Links finish while the solver bodies still exist; the next call writes those back to the rigid
  // bodies.
  for (Link* link : busyLinks_) link->Finish(seconds);
  solveGroupCacheFriendlyFinish(rigids_.data(), count, info);

  for (BodyState* body : bodies) body->solverBody = nullptr;
  for (size_t i = 0; i < manifolds.size(); ++i) manifolds[i]->setBodies(colliders_[i].first, colliders_[i].second);
}

void Solver::PutBodiesForColliders(btPersistentManifold& manifold) {
  colliders_.emplace_back(manifold.getBody0(), manifold.getBody1());
  ColliderState &a = ColliderState::Of(*manifold.getBody0()), &b = ColliderState::Of(*manifold.getBody1());
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    btManifoldPoint& point = manifold.getContactPoint(i);
    // The geometric mean: 0.9 on 0.4 gives 0.6, and a surface of 0 makes any pair slippery. The
    // max keeps a negative product out of the root.
    point.m_combinedFriction = std::sqrt(std::max(a.GetSurface().friction * b.GetSurface().friction, 0.f));
    point.m_combinedRestitution = std::max(a.GetSurface().bounce, b.GetSurface().bounce);
  }
  const auto mover = [](ColliderState& collider) {
    return collider.IsInSolver() ? &collider.Carrier()->Bullet() : &collider.Bullet();
  };
  manifold.setBodies(mover(a), mover(b));
}

void Solver::Iterate(const btContactSolverInfo& info) {
  // Setup has already taken in the bodies and manifolds, so the phases here get nulls and zeros
  // and work on the solver's own pools.
  solveGroupCacheFriendlySplitImpulseIterations(nullptr, 0, nullptr, 0, nullptr, 0, info, nullptr);
  for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
    rolling_.Solve();
    solveSingleIteration(iteration, nullptr, 0, nullptr, 0, nullptr, 0, info, nullptr);
    // Back and forth, so that neither side of a car always has the last word.
    if (iteration % 2 == 0) {
      for (Link* link : busyLinks_) link->Solve();
    } else {
      for (auto link = busyLinks_.rbegin(); link != busyLinks_.rend(); ++link) (*link)->Solve();
    }
  }
}

}  // namespace engine
