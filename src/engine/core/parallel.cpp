#include "engine/core/parallel.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Threads that live as long as the program. The meshes and maps they make outlive the call, and every new thread
/// takes an allocator arena of its own: threads made afresh for each call spread each scene over new arenas, which
/// kept their freed memory after the scene was unloaded, and the game grew with every trip.
class Workers {
 public:
  Workers() {
    constexpr int kMostWorkers = 8;
    count_ = std::clamp(int(std::thread::hardware_concurrency()), 1, kMostWorkers);
    for (int worker = 0; worker < count_; ++worker) threads_.emplace_back([this, worker] { Serve(worker); });
  }
  ~Workers() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    started_.notify_all();
  }

  static bool OnWorker() { return onWorker; }

  void Run(int count, const std::function<void(int)>& work) {
    const std::scoped_lock one(caller_);
    std::unique_lock lock(mutex_);
    job_ = {count, &work};
    busy_ = count_;
    ++round_;
    started_.notify_all();
    finished_.wait(lock, [this] { return busy_ == 0; });
    job_ = {};
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  struct Job {
    int count = 0;
    const std::function<void(int)>* work = nullptr;
  };

  void Serve(int worker) {
    onWorker = true;
    int done = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      started_.wait(lock, [&] { return stopping_ || round_ != done; });
      if (stopping_) return;
      done = round_;
      const Job job = job_;
      lock.unlock();
      std::exception_ptr failure;
      try {
        for (int i = worker; i < job.count; i += count_) (*job.work)(i);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      if (failure && !failure_) failure_ = failure;
      if (--busy_ == 0) finished_.notify_one();
    }
  }

  static inline thread_local bool onWorker = false;

  int count_ = 1;
  std::mutex caller_;  ///< One call at a time.
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  Job job_;
  int round_ = 0;
  int busy_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::jthread> threads_;  ///< Last, so that they are joined before the rest goes.
};

}  // namespace

void ParallelFor(int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  // Work that a worker hands out itself is done there and then: the others may all be waiting for it.
  if (Workers::OnWorker()) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  static Workers workers;
  workers.Run(count, work);
}

}  // namespace engine
