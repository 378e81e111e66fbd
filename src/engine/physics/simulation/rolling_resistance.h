#pragma once

#include <vector>

#include "engine/physics/links/link.h"

class btPersistentManifold;

namespace engine {

/// Resists the turning of colliders on each other, so that a log or a barrel stops on gentle ground. Bullet's own
/// rolling friction does not grow with the load beyond a few kilograms.
class RollingResistance {
 public:
  void Clear() { rows_.clear(); }
  /// Once the bodies are in the solver. It goes by how hard the two pressed in the last sub-step.
  void Add(const btPersistentManifold& manifold, const ColliderState& a, const ColliderState& b);
  void Solve() {
    for (Row& row : rows_) row.Solve();
  }

 private:
  std::vector<Row> rows_;
};

}  // namespace engine
