/*
 * Passes a component's requests for enabling, destruction, routines and timed calls on to the
 * world and the scheduler, while the component itself keeps only a few flags about its state.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  // The demangled name comes from malloc, hence std::free; when demangling fails the pointer is
  // null and the mangled name is returned.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : mangled;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation only the flag changes, so content can switch a component off between Add and
  // OnCreate.
  if (created_) World::Get().Refresh(*this);
}

void Component::Destroy() { World::Get().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A dying component gets an empty handle without a warning.
  if (dying_) return {};
  if (owner_->IsActive()) return Scheduler::Get().Start(*this, std::move(routine));
  LogWarning("{} on {} cannot start a routine: the object is inactive", TypeName(), owner_->Path());
  return {};
}

void Component::StopRoutines() { Scheduler::Get().StopRoutinesOf(*this); }

void Component::Schedule(std::string_view name, float delay, float interval, std::function<void()> call) {
  Scheduler::Get().Schedule(*this, name, delay, interval, std::move(call));
}

bool Component::IsCallPending(std::string_view name) const { return Scheduler::Get().IsPending(*this, name); }

void Component::CancelCalls(std::string_view name) { Scheduler::Get().Cancel(*this, name); }

void Component::CancelCalls() { Scheduler::Get().CancelAll(*this); }

void Component::WatchPose() {
  watchesPose_ = true;
  // In a constructor there is no owner yet; Object::Attach picks the flag up later.
  if (owner_) owner_->poseWatched_ = true;
}

void Component::ReportFailure(const std::exception& failure) const {
  ReportFault(fmt::format("{} on {}: {}", TypeName(), owner_->Path(), failure.what()));
}

}  // namespace engine
