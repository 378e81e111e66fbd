#include "engine/core/parallel.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(int count, const std::function<void(int)>& work) {
  constexpr int kMostWorkers = 8;
  const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, kMostWorkers);
  std::vector<std::future<void>> jobs;
  for (int worker = 0; worker < workers; ++worker) {
    jobs.push_back(std::async(std::launch::async, [=, &work] {
      for (int i = worker; i < count; i += workers) work(i);
    }));
  }
  for (auto& job : jobs) job.get();
}

}  // namespace engine
