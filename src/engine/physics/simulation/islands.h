#pragma once

#include <span>
#include <vector>

namespace engine {

class BodyState;

/// Groups the bodies of a solver run by what touches or holds what. A group sleeps only when all of it is still.
class Islands {
 public:
  void Reset(size_t bodyCount);
  /// Does nothing unless both are dynamic and were in the solver.
  void Join(const BodyState* a, const BodyState* b);
  void SleepTheStill(std::span<BodyState* const> bodies);

 private:
  size_t RootOf(size_t index);

  std::vector<size_t> parents_;
  std::vector<bool> restless_;
  std::uint64_t numbered_ = 1;  ///< Keeps the numbers of different runs' islands apart.
};

}  // namespace engine
