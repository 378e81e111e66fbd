// Routines: work spread over time, written as coroutines.
//
//     Routine Door::Slam() {
//       co_await Seconds(2);
//       while (!IsShut()) co_await NextFrame();
//       co_await Rattle();  // another routine
//     }
//     StartRoutine(Slam());
//
// Take a routine's parameters by value, and don't make one from a capturing lambda: the captures would dangle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// What a routine waits for. Made by the functions below.
struct Wait {
  enum class Kind : std::uint8_t { kFrame, kEndOfFrame, kPhysicsStep, kSeconds, kRealSeconds };
  Kind kind;
  float seconds = 0.f;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

/// Resumes after the frame callbacks of the next frame.
inline Wait NextFrame() { return {Wait::Kind::kFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }
/// Resumes after the next physics step and its contacts.
inline Wait NextPhysicsStep() { return {Wait::Kind::kPhysicsStep}; }
/// Both wait one frame at least.
inline Wait Seconds(float seconds) { return {Wait::Kind::kSeconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::kRealSeconds, seconds}; }

/// Does nothing until a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ResumeCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

struct RoutineRun;

/// A started routine. A default one is not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// Safe from inside the routine itself, which then ends at its next wait.
  void Stop();

 private:
  friend class Scheduler;
  Ref<RoutineRun> run_;
};

}  // namespace engine
