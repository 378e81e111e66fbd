/*
 * Turns pointer events into actions that others bind to, and builds a latching handbrake on top.
 * The handbrake keeps its state in engaged_, and Switch is where state, icons and the car's action
 * change together.
 */
#include "game/player/hud/press_button.h"

#include "engine/audio/sound_source.h"
#include "game/foundation/object_helpers.h"

namespace Qz {
using namespace engine;

void ButtonCustom::OnPointerEnter(const PointerEvent& pointer) {
  Button::OnPointerEnter(pointer);
  entered_ = true;
  OnPointerEnterAction.Raise();
}

void ButtonCustom::OnPointerExit(const PointerEvent& pointer) {
  Button::OnPointerExit(pointer);
  entered_ = false;
  OnPointerExitAction.Raise();
}

void ButtonCustom::OnPointerDown(const PointerEvent& pointer) {
  Button::OnPointerDown(pointer);
  pressed_ = true;
  OnPointerDownAction.Raise();
}

void ButtonCustom::OnPointerUp(const PointerEvent& pointer) {
  Lift(pointer);
  OnPointerUpAction.Raise();
}

// Kept apart from the up action so that the handbrake can end a touch without raising it, which
// would release the brake.
void ButtonCustom::Lift(const PointerEvent& pointer) {
  Button::OnPointerUp(pointer);
  pressed_ = false;
}

void ButtonCustom::OnDisabled() {
  Button::OnDisabled();
  // The flag is cleared before the action is raised, so a listener that asks Pressed() already
  // gets false.
  if (std::exchange(pressed_, false)) OnPointerUpAction.Raise();
  if (std::exchange(entered_, false)) OnPointerExitAction.Raise();
}

void KOV_Handbrake::OnStart() {
  SetManualHandbrake();
  OnResetButtonAction.Bind(this, &KOV_Handbrake::ResetHandbrake);
}

void KOV_Handbrake::OnPointerDown(const PointerEvent& pointer) {
  ButtonCustom::OnPointerDown(pointer);
  // The base has just raised the down action, so Switch must follow it: on a release, the up
  // action then comes last.
  Switch(!engaged_);
  PlaySound();
}

void KOV_Handbrake::SetManualHandbrake() {
  Switch(true);
  PlaySound();
  SetManualHandbrake(true);
}

void KOV_Handbrake::ResetHandbrake() {
  if (!engaged_) Switch(true);
}

void KOV_Handbrake::HandbrakeResetOnAcceleration() {
  // Read before Switch overwrites it, so that the sound plays only on a real release.
  const bool wasEngaged = engaged_;
  Switch(false);
  if (wasEngaged) PlaySound();
}

void KOV_Handbrake::Switch(bool engaged) {
  engaged_ = engaged;
  OtherExtentions::SetActive(On, !engaged);
  OtherExtentions::SetActive(Off, engaged);
  SetManualHandbrake(engaged);
}

// Picks the clip from engaged_, so it must be called after Switch.
void KOV_Handbrake::PlaySound() const {
  if (HandbrakeSource) HandbrakeSource->PlayOneShot(engaged_ ? onClip : offClip);
}

}  // namespace Qz
