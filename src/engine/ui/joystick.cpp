/*
 * Turns one finger's position into a deflection of the knob and a value. The finger that went down
 * first owns the stick until it lifts or the stick is disabled; other fingers are ignored. All
 * changes pass through Deflect.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/widget.h"

namespace engine {

Joystick::Joystick() {
  pressedScale = 1.f;
  pressedTint = kWhite;
}

void Joystick::OnPointerDown(const PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  if (finger_ || !IsUsable()) return;
  finger_ = pointer.finger;
  OnDrag(pointer);
}

void Joystick::OnDrag(const PointerEvent& pointer) {
  if (finger_ != pointer.finger) return;
  const Widget& base = *Owner().Get<Widget>();
  Deflect(ClampLength(base.ScreenToLocal(pointer.position) - base.LocalRect().Centre(), radius));
}

void Joystick::OnPointerUp(const PointerEvent& pointer) {
  Control::OnPointerUp(pointer);
  if (finger_ != pointer.finger) return;
  finger_.reset();
  Deflect({});
}

void Joystick::OnDisabled() {
  Control::OnDisabled();
  finger_.reset();
  Deflect({});
}

void Joystick::Deflect(Vec2 offset) {
  if (knob) knob->SetAnchoredPosition(offset);
  // With a radius of 60 and a dead zone of 0.1, an offset of 6 still reads as zero and one of 30
  // as 0.5. The knob moves even inside the dead zone.
  const Vec2 value = glm::length(offset) > deadZone * radius ? offset / radius : Vec2{};
  if (value != std::exchange(value_, value)) moved.Raise(value);
}

}  // namespace engine
