#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace engine {

class Collider;
struct Contact;

/// A piece of behaviour on an Object. Its life: created, enabled, started, then physics steps, frames and late frames,
/// then disabled and destroyed. Override the callbacks you need; the others cost nothing. Constructors only set
/// defaults: the owner is not known yet, and content sets the fields between Add and OnCreate.
class Component : public Tracked {
 public:
  Object& Owner() const { return *owner_; }
  /// The class's name with its namespace.
  std::string TypeName() const;

  /// The component's own switch.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Switched on, on an active object: between OnEnabled and OnDisabled.
  bool IsRunning() const { return running_; }
  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Runs the routine to its first wait. It ends when the object is deactivated or this component destroyed; merely
  /// disabling the component leaves it running. On an inactive object nothing starts, and the log says so.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Calls a method of this component, or a closure, after `delay` scaled seconds. The name is for cancelling and
  /// asking. Calls survive deactivation.
  template <class F>
  void CallAfter(std::string_view name, float delay, F call) {
    Schedule(name, delay, -1.f, Bound(call));
  }
  template <class F>
  void CallEvery(std::string_view name, float firstDelay, float interval, F call) {
    Schedule(name, firstDelay, interval, Bound(call));
  }
  bool IsCallPending(std::string_view name) const;
  void CancelCalls(std::string_view name);
  void CancelCalls();

  /// Runs `callback` as the engine runs this component's callbacks: a fault ends it and is reported under this name.
  template <class F>
  void Guarded(F&& callback) {
    try {
      callback();
    } catch (const std::exception& failure) {
      ReportFailure(failure);
    }
  }

 protected:
  /// Asks for OnPoseChanged.
  void WatchPose();

 private:
  friend class Object;
  friend class World;
  friend class Scheduler;
  friend class TickList;
  friend class ContactDelivery;

  /// Once, when the object first becomes active, even if this component is switched off.
  virtual void OnCreate() {}
  virtual void OnEnabled() {}
  /// Once, before the first frame or physics step.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() { unusedCalls_ |= 1 << kPhysicsTick; }
  virtual void OnFrame() { unusedCalls_ |= 1 << kFrameTick; }
  virtual void OnLateFrame() { unusedCalls_ |= 1 << kLateTick; }
  virtual void OnDisabled() {}
  /// Only for a component that was created.
  virtual void OnDestroyed() {}
  /// When the game quits, before anything is disabled.
  virtual void OnQuit() {}

  // From physics, to every created component of an active object, switched on or not.
  virtual void OnTriggerBegin(Collider&) {}
  virtual void OnTriggerStay(Collider&) { unusedCalls_ |= 1 << kTriggerStayCall; }
  virtual void OnTriggerEnd(Collider&) {}
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) { unusedCalls_ |= 1 << kContactStayCall; }
  virtual void OnContactEnd(const Contact&) {}

  // For the engine's own components, while they are running. They should only take note: the tree is mid-change.
  /// The world pose or scale changed. Not called again until someone has read the pose.
  virtual void OnPoseChanged() {}
  /// The object, or one above it, got another parent.
  virtual void OnReparented() {}
  virtual void OnLayerChanged() {}

  enum Tick { kPhysicsTick, kFrameTick, kLateTick, kTickCount };
  /// The calls that come every step for as long as something touches, besides the ticks.
  enum StayCall { kTriggerStayCall = kTickCount, kContactStayCall };

  template <class T>
  std::function<void()> Bound(void (T::*method)()) {
    return [self = static_cast<T*>(this), method] { (self->*method)(); };
  }
  static std::function<void()> Bound(std::function<void()> closure) { return closure; }
  void Schedule(std::string_view name, float delay, float interval, std::function<void()> call);
  void ReportFailure(const std::exception& failure) const;

  Object* owner_ = nullptr;
  std::uint64_t serial_ = 0;                  ///< The order in which components were added.
  int tickSlots_[kTickCount] = {-1, -1, -1};  ///< Places in the world's tick lists.
  std::uint8_t unusedCalls_ = 0;              ///< Ticks and stays, learnt when an empty default above runs.
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasRoutines_ = false;
  bool watchesPose_ = false;
};

}  // namespace engine
