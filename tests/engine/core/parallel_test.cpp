/*
 * Checks that a parallel loop does each index once, keeps its threads between calls and passes a
 * failure on to its caller without losing its workers.
 */
#include "engine/core/parallel.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include "support/engine_test.h"

using namespace engine;

TEST(Parallel, DoesEachNumberOnceAlsoWhenAWorkerHandsOutMore) {
  std::vector<std::atomic<int>> done(200);
  // The inner loop is called from within the outer one's work, so it must finish even when the
  // workers are already busy.
  ParallelFor(20, [&](int outer) { ParallelFor(10, [&](int inner) { ++done[size_t(outer * 10 + inner)]; }); });
  for (size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], 1) << i;
  ParallelFor(0, [](int) { FAIL(); });
}

// Threads made afresh for each call took fresh allocator arenas, which kept the freed memory of every scene.
TEST(Parallel, TheSameThreadsServeEveryCall) {
  // Each thread has its own pair, starting afresh with the thread. In call 2 a thread that served
  // every call has counted to 3; a count of 2 or less means that it missed a call or is new.
  static thread_local int lastCall = -1, callsServed = 0;
  for (int call = 0; call < 4; ++call) {
    std::atomic<bool> fresh = false;
    ParallelFor(64, [&](int) {
      if (lastCall != call) ++callsServed;
      lastCall = call;
      if (callsServed <= call) fresh = true;
    });
    EXPECT_FALSE(fresh) << "call " << call;
  }
}

TEST(Parallel, AFailureReachesTheCallerAndTheWorkersGoOn) {
  EXPECT_THROW(ParallelFor(16,
                           [](int i) {
                             if (i == 5) throw std::runtime_error("no");
                           }),
               std::runtime_error);
  std::atomic<int> count = 0;
  ParallelFor(16, [&](int) { ++count; });
  EXPECT_EQ(count, 16);
}
