#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine and what it is waiting for.
struct RoutineRun : Tracked {
  RoutineRun(Component& host, Routine routine);

  Ref<Component> host;
  Routine routine;
  std::coroutine_handle<> innermost;  ///< The routine itself, or the one it is awaiting.
  Wait::Kind waitsFor = Wait::Kind::kFrame;
  double deadline = 0;
  int waitingSinceFrame = 0;
  bool ended = false;
};

/// Runs the components' routines and delayed calls when they are due, in the order they were started.
class Scheduler : public Service<Scheduler> {
 public:
  RoutineHandle Start(Component& host, Routine routine);
  void StopRoutinesOf(const Component& host);
  /// Called by the running routine as it suspends.
  void Suspend(std::coroutine_handle<> waiting, Wait wait);

  /// A negative interval calls once.
  void Schedule(Component& host, std::string_view name, float delay, float interval, std::function<void()> call);
  bool IsPending(const Component& host, std::string_view name) const;
  void Cancel(const Component& host, std::string_view name);
  void CancelAll(const Component& host);

  void AfterPhysicsStep();
  void AfterFrameCallbacks();
  void EndFrame();

 private:
  struct DelayedCall {
    Ref<Component> host;  ///< None once the call is done or cancelled.
    std::string name;
    double deadline;
    float interval;
    std::function<void()> call;
  };

  void RunDueCalls();
  void Resume(RoutineRun& run);
  template <class Predicate>
  void ResumeWhere(Predicate isDue);

  // Both hold pointers because a running entry may add more.
  std::vector<std::unique_ptr<RoutineRun>> runs_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
  RoutineRun* running_ = nullptr;
};

}  // namespace engine
