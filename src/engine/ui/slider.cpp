/*
 * Maps a pointer's place along the track to a value, and the value to the anchors of `fill` and
 * `handle`. Presses, drags and SetRange go through SetValue, which lets SetValueSilently clamp and
 * show the value, then raises `changed` if it differs.
 */
#include "engine/ui/slider.h"

#include "engine/ui/widget.h"

namespace engine {

Slider::Slider() {
  pressedScale = 1.f;
  pressedTint = lockedTint = kWhite;
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) changed.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  if (std::isnan(value)) return;
  // Rounds before clamping, so the range wins: with a maximum of 2.5, 2.7 becomes 3 and then 2.5,
  // not a whole number.
  value_ = Clamp(wholeNumbers ? std::nearbyint(value) : value, min_, max_);
  Show();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  // A press alone already moves the value to the finger.
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
  if (!IsUsable()) return;
  const Widget& track = *(handle ? handle->ParentWidget() : Owner().Get<Widget>());
  const Rect rect = track.LocalRect();
  const int axis = vertical;
  SetValue(Lerp(min_, max_, InverseLerp(rect.min[axis], rect.max[axis], track.ScreenToLocal(pointer.position)[axis])));
}

void Slider::OnEnabled() { Show(); }

void Slider::Show() {
  const int axis = vertical;
  if (fill) {
    Anchor anchor = Anchor::Stretched();
    anchor.max[axis] = Fraction();
    fill->SetAnchors(anchor);
  }
  if (handle) {
    Anchor anchor = handle->Anchors();
    anchor.min[axis] = anchor.max[axis] = Fraction();
    handle->SetAnchors(anchor);
  }
}

}  // namespace engine
