/*
 * Starts tweens and steers them through handles. The animation system owns each run and a Tween
 * only refers to it, so copies of a handle act on the same run, and its methods check that the run
 * is still there. The functions for objects all come down to TweenValue with a getter and a
 * setter.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Tween TweenAxis(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), int axis, float to,
                float seconds) {
  const auto read = [=](Object& target) { return (target.*get)()[axis]; };
  const auto write = [=](Object& target, float value) {
    // Reads the vector afresh at each step, so that changes to the other coordinates survive, even
    // those of another tween. `axis` must be 0 to 2.
    Vec3 position = (target.*get)();
    position[axis] = value;
    (target.*set)(position);
  };
  return TweenValue(object, read, write, to, seconds);
}

}  // namespace

// Each curve gives exactly 1 at `t` = 1, the value by which TweenValue knows to set the goal
// itself. kOutBack goes past the goal on the way: 0.5 gives about 1.088.
float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  const float left = 1.f - t;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return 1.f - left * left;
    case Ease::kInOutQuad:
      // The halves meet at 0.5, and 0.75 gives 1 - 2 * 0.0625 = 0.875.
      return t < 0.5f ? 2.f * t * t : 1.f - 2.f * left * left;
    case Ease::kOutBack:
      return 1.f + left * left * (kOvershoot - (kOvershoot + 1.f) * left);
  }
  return t;
}

Tween::Tween(const Tracked& target, float seconds, std::function<void(float)> step)
    : run_(AnimationSystem::Get().AddTween()) {
  run_->target = target.Life();
  run_->length = seconds;
  run_->step = std::move(step);
}

Tween Tween::Eased(Ease ease) const {
  if (run_) run_->ease = ease;
  return *this;
}

Tween Tween::InRealTime() const {
  if (run_) run_->realTime = true;
  return *this;
}

bool Tween::IsRunning() const { return run_ && run_->IsRunning(); }

void Tween::Stop() const {
  if (run_) run_->Stop();
}

// Hands out a pointer because Then is a template in the header, where TweenRun is only declared.
Event<>* Tween::Completed() const { return run_ ? &run_->completed : nullptr; }

Tween TweenPosition(Object& object, Vec3 to, float seconds) {
  return TweenValue(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds) {
  return TweenValue(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween TweenPositionAxis(Object& object, int axis, float to, float seconds) {
  return TweenAxis(object, &Object::Position, &Object::SetPosition, axis, to, seconds);
}

Tween TweenLocalPositionAxis(Object& object, int axis, float to, float seconds) {
  return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, to, seconds);
}

Tween TweenRotation(Object& object, Quat to, float seconds) {
  // A Quat takes the Slerp branch of TweenValue, as a plain sum of parts would not stay a
  // rotation.
  return TweenValue(object, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween TweenLocalRotation(Object& object, Quat to, float seconds) {
  return TweenValue(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
  return TweenValue(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

// Passes the lifeline that the constructor stores as a run's target.
void StopTweens(const Tracked& target) { AnimationSystem::Get().StopTweens(target.Life()); }

}  // namespace engine
