/*
 * Turns pointer events into presses, clicks and switches. The count of fingers and the time of the
 * last release give the press depth, while a click takes effect only if the control and the groups
 * above it allow it.
 */
#include "engine/ui/button.h"

#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kReleaseSeconds = 0.12f;

}  // namespace

bool Control::IsUsable() const {
  if (!interactable || !IsRunning()) return false;
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    const WidgetGroup* group = object->Get<WidgetGroup>();
    // A group that is not running blocks nothing.
    if (group && group->IsRunning() && !group->interactable) return false;
  }
  return true;
}

float Control::PressDepth() const {
  return IsPressed() ? 1.f : 1.f - SmoothStep(0.f, kReleaseSeconds, Time::RealNow() - releasedAt_);
}

void Control::OnPointerDown(const PointerEvent&) {
  if (IsUsable()) ++fingers_;
}

void Control::OnPointerUp(const PointerEvent&) {
  // Does not ask IsUsable, so a control that turns unusable mid-press still lets go. Of two
  // fingers, only the second to lift sets the time.
  if (fingers_ > 0 && --fingers_ == 0) releasedAt_ = Time::RealNow();
}

void Control::OnDisabled() { fingers_ = 0; }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) clicked.Raise();
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  changed.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  if (shownWhenOn) shownWhenOn->SetActive(on);
  if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsUsable()) return;
  SetOn(!on_);
  clicked.Raise();
}

// Brings both objects in line with on_ without raising changed.
void Toggle::OnEnabled() { SetOnSilently(on_); }

}  // namespace engine
