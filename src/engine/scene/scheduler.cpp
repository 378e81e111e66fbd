/*
 * Runs routines and delayed calls at three points: after a physics step, after the frame callbacks
 * and at the end of the frame. A routine that waits reports to Suspend, which notes in the running
 * entry where to go on and when; a later pass finds it due and hands it to Resume. Stopping and
 * cancelling only mark an entry. EndFrame erases the marked ones, so the passes can walk by index
 * while callbacks add, stop or cancel entries.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Thirty frames of 1/60 s make half a second, whatever the rounding.
constexpr double kDeadlineTolerance = 1e-5;

bool HasPassed(double deadline, double now) { return now + kDeadlineTolerance >= deadline; }

// A wait begun in this frame is not due in it, so even Seconds(0) lets a frame pass.
bool IsDueThisFrame(const RoutineRun& run) {
  if (run.waitingSinceFrame == Time::Frame()) return false;
  return run.waitsFor == Wait::Kind::kFrame ||
         (run.waitsFor == Wait::Kind::kSeconds && HasPassed(run.deadline, Clock::Now())) ||
         (run.waitsFor == Wait::Kind::kRealSeconds && HasPassed(run.deadline, Clock::RealNow()));
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const { Scheduler::Get().Suspend(waiting, *this); }

bool RoutineHandle::IsRunning() const { return run_ && !run_->ended; }

void RoutineHandle::Stop() {
  if (run_) run_->ended = true;
}

RoutineRun::RoutineRun(Component& host, Routine routine) : host(host), routine(std::move(routine)) {}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
  RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>(host, std::move(routine)));
  run.innermost = run.routine.handle_;
  host.hasRoutines_ = true;
  // The routine runs at once up to its first wait, and may have ended before the handle is
  // returned.
  Resume(run);
  RoutineHandle handle;
  handle.run_ = run;
  return handle;
}

void Scheduler::StopRoutinesOf(const Component& host) {
  if (!host.hasRoutines_) return;
  for (const auto& run : runs_) {
    if (run->host == &host) run->ended = true;
  }
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait wait) {
  // Needs running_, which Resume sets. When an awaited routine waits, its own handle lands here,
  // so the next resume goes straight to the deepest one.
  running_->innermost = waiting;
  running_->waitsFor = wait.kind;
  running_->deadline = (wait.kind == Wait::Kind::kRealSeconds ? Clock::RealNow() : Clock::Now()) + wait.seconds;
  running_->waitingSinceFrame = Time::Frame();
}

void Scheduler::Resume(RoutineRun& run) {
  // A routine may start another, which then resumes inside this call, so the outer one is put back
  // afterwards.
  RoutineRun* outer = std::exchange(running_, &run);
  run.innermost.resume();
  running_ = outer;
  if (!run.routine.handle_.done()) return;
  run.ended = true;
  // Rethrows what escaped the routine, inside the host's Guarded.
  run.host->Guarded([&] { run.routine.await_resume(); });
}

template <class Predicate>
void Scheduler::ResumeWhere(Predicate isDue) {
  // Runs started during the pass have already gone to their first wait, so the count leaves them
  // for a later pass.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (!run.ended && isDue(run)) Resume(run);
  }
}

void Scheduler::Schedule(Component& host, std::string_view name, float delay, float interval,
                         std::function<void()> call) {
  calls_.push_back(std::make_unique<DelayedCall>(
      DelayedCall{host, std::string(name), Clock::Now() + delay, interval, std::move(call)}));
}

bool Scheduler::IsPending(const Component& host, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const auto& call) { return call->host == &host && call->name == name; });
}

void Scheduler::Cancel(const Component& host, std::string_view name) {
  for (const auto& call : calls_) {
    if (call->host == &host && call->name == name) call->host = nullptr;
  }
}

void Scheduler::CancelAll(const Component& host) {
  for (const auto& call : calls_) {
    if (call->host == &host) call->host = nullptr;
  }
}

// With an interval of 0.5 and a deadline of 1.0, a call made at 1.02 is next due at 1.5. Made at
// 2.2, it is due again at 2.2, thus in the next frame.
void Scheduler::RunDueCalls() {
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& call = *calls_[i];
    Component* host = call.host;
    if (!host || !HasPassed(call.deadline, Clock::Now())) continue;
    // Cleared before the call, so that inside it IsPending no longer counts this entry and the
    // same name can be scheduled again.
    if (call.interval < 0.f) call.host = nullptr;
    // A repeating call keeps its beat, but runs once a frame at most and saves up no debt.
    call.deadline = std::max(call.deadline + call.interval, Clock::Now());
    host->Guarded(call.call);
  }
}

void Scheduler::AfterPhysicsStep() {
  ResumeWhere([](const RoutineRun& run) { return run.waitsFor == Wait::Kind::kPhysicsStep; });
}

void Scheduler::AfterFrameCallbacks() {
  RunDueCalls();
  ResumeWhere(IsDueThisFrame);
}

void Scheduler::EndFrame() {
  ResumeWhere([](const RoutineRun& run) { return run.waitsFor == Wait::Kind::kEndOfFrame; });
  std::erase_if(runs_, [](const auto& run) { return run->ended; });
  std::erase_if(calls_, [](const auto& call) { return !call->host; });
}

}  // namespace engine
