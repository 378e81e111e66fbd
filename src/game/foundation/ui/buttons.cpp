/*
 * Turns pointer input into further events for a button. The double-click and long-press listeners
 * note clicks and presses in their pointer handlers and measure the time in OnFrame, while the
 * activator disables its Button and leaves a delayed call to enable it again.
 */
#include "game/foundation/ui/buttons.h"

using namespace engine;

void MyButton::OnPointerUp(const PointerEvent& pointer) {
  Button::OnPointerUp(pointer);
  UIButtonUpEvent.Raise();
}

void ButtonListener::RaiseIfInteractable(const Event<>& event) const {
  const Ref<Button> button = Owner().Get<Button>();
  if (button && button->interactable) event.Raise();
}

void ButtonDoubleClickListener::OnPointerClick(const PointerEvent&) {
  elapsedTime = 0.f;
  clickedOnce = !clickedOnce;
  // The second click in time clears the flag, so a third one starts a new pair.
  if (!clickedOnce) RaiseIfInteractable(onDoubleClick);
}

void ButtonDoubleClickListener::OnFrame() {
  if (!clickedOnce) return;
  elapsedTime += Time::Delta();
  if (elapsedTime > doubleClickDuration) clickedOnce = false;
}

void ButtonLongPressListener::OnPointerDown(const PointerEvent&) {
  isPointerDown = true;
  isLongPressed = false;
  elapsedTime = 0.f;
}

void ButtonLongPressListener::OnFrame() {
  if (!isPointerDown || (once && isLongPressed)) return;
  elapsedTime += Time::Delta();
  if (elapsedTime < holdDuration) return;
  // Counting from 0 again spaces the repeats: a press held 1.6 seconds raises at about 0.5, 1 and
  // 1.5.
  elapsedTime = 0.f;
  isLongPressed = true;
  onLongPress.Raise();
}

void TimedButtonActivator::Trigger() {
  Button& button = *Owner().Get<Button>();
  // A trigger during the lock is dropped, so it neither prolongs the lock nor queues another
  // reset.
  if (!button.IsEnabled()) return;
  button.SetEnabled(false);
  CallAfter("ToggleReset", delay, &TimedButtonActivator::ToggleReset);
}

void TimedButtonActivator::ToggleReset() { Owner().Get<Button>()->SetEnabled(true); }
