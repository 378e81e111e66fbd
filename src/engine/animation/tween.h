// Tweens: a value that glides to a goal in scaled time.
//
//     TweenScale(coin, Vec3{0.3f}, 0.8f).Then(this, &Pickup::Vanish);
//     TweenValue(image, &Image::Fill, &Image::SetFill, 1.f, 0.5f).Eased(Ease::kLinear);
//
// A tween takes its start value at its first step, after the frame callbacks. Tweens on one property all run, in the
// order started, so the newest wins. They survive deactivation and end, without completing, with their target.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Object;
struct TweenRun;

enum class Ease { kLinear, kInQuad, kOutQuad, kInOutQuad, kOutBack };

/// The share of the way that is covered at the share `t` of the time.
float Eased(Ease ease, float t);

/// A started tween. A default one is not running, and setting up one that has ended does nothing.
class Tween {
 public:
  Tween() = default;
  /// The general form: `step` receives the eased progress each frame, exactly 1 the last time.
  Tween(const Tracked& target, float seconds, std::function<void(float progress)> step);

  /// Without this it is kOutQuad.
  Tween Eased(Ease ease) const;
  Tween InRealTime() const;
  /// Runs after the last step. Takes what Event::Bind takes.
  template <class... Binding>
  Tween Then(Binding&&... binding) const {
    if (Event<>* completed = Completed()) completed->Bind(std::forward<Binding>(binding)...);
    return *this;
  }

  bool IsRunning() const;
  /// Leaves the value where it is, and does not complete.
  void Stop() const;

 private:
  Event<>* Completed() const;

  Ref<TweenRun> run_;
};

/// Tweens any float, vector, colour or rotation of `target`. `get` and `set` are its methods, or closures that take it
/// as their first argument.
template <class Target, class Get, class Set, class Value>
Tween TweenValue(Target& target, Get get, Set set, Value to, float seconds) {
  return Tween(target, seconds, [&target, get, set, to, from = std::optional<Value>()](float progress) mutable {
    if (!from) from = std::invoke(get, target);
    if constexpr (std::is_same_v<Value, Quat>) {
      std::invoke(set, target, Slerp(*from, to, progress));
    } else {
      std::invoke(set, target, progress == 1.f ? to : *from + (to - *from) * progress);
    }
  });
}

/// The same for a public field.
template <class Target, class Base, class Value>
Tween TweenField(Target& target, Value Base::*field, std::type_identity_t<Value> to, float seconds) {
  const auto set = [field](Target& owner, Value value) { owner.*field = value; };
  return TweenValue(target, field, set, to, seconds);
}

Tween TweenPosition(Object& object, Vec3 to, float seconds);
Tween TweenLocalPosition(Object& object, Vec3 to, float seconds);
/// One coordinate (0 is x), leaving the others free.
Tween TweenPositionAxis(Object& object, int axis, float to, float seconds);
Tween TweenLocalPositionAxis(Object& object, int axis, float to, float seconds);
/// Both turn the short way round.
Tween TweenRotation(Object& object, Quat to, float seconds);
Tween TweenLocalRotation(Object& object, Quat to, float seconds);
Tween TweenScale(Object& object, Vec3 to, float seconds);

/// Stops every tween of that object or component.
void StopTweens(const Tracked& target);

}  // namespace engine
