/*
 * A union-find over solver indices: Reset makes each body its own group, Join merges two, and
 * SleepTheStill then spares groups with a restless member.
 */
#include "engine/physics/simulation/islands.h"

#include <numeric>

#include "engine/physics/simulation/body_state.h"

namespace engine {

void Islands::Reset(size_t bodyCount) {
  // Skips the numbers the last run could give: after 3 bodies from 1, the next start at 4.
  numbered_ += parents_.size();
  parents_.resize(bodyCount);
  std::iota(parents_.begin(), parents_.end(), size_t{0});
  restless_.assign(bodyCount, false);
}

void Islands::Join(const BodyState* a, const BodyState* b) {
  const auto counts = [](const BodyState* body) { return body && body->IsDynamic() && body->IsInSolver(); };
  if (counts(a) && counts(b)) parents_[RootOf(size_t(a->SolverIndex()))] = RootOf(size_t(b->SolverIndex()));
}

void Islands::SleepTheStill(std::span<BodyState* const> bodies) {
  // Position i must equal the body's solver index. One restless body marks its whole group.
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (!bodies[i]->IsDynamic() || !bodies[i]->IsReadyToSleep()) restless_[RootOf(i)] = true;
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (!restless_[RootOf(i)]) bodies[i]->Sleep(numbered_ + RootOf(i));
  }
}

size_t Islands::RootOf(size_t index) {
  while (parents_[index] != index) index = parents_[index] = parents_[parents_[index]];
  return index;
}

}  // namespace engine
