#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>
#include <vector>

#include "engine/physics/simulation/rolling_resistance.h"

namespace engine {

/// Bullet's contact solver, with our links taking a turn in each of its iterations. So a tyre, a hitch and a bumper
/// against a wall all settle on one answer.
class Solver : private btSequentialImpulseConstraintSolver {
 public:
  /// The manifolds are between colliders, each of which is static or on one of the bodies. Links may be null.
  void Run(std::span<BodyState* const> bodies, std::span<btPersistentManifold*> manifolds, std::span<Link* const> links,
           float seconds);

 private:
  void PutBodiesForColliders(btPersistentManifold& manifold);
  void Iterate(const btContactSolverInfo& info);

  std::vector<btCollisionObject*> rigids_;
  std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> colliders_;
  std::vector<Link*> busyLinks_;
  RollingResistance rolling_;
};

}  // namespace engine
