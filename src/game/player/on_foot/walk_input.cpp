/*
 * Brings walking input from the keyboard, the gamepad and the on-screen controls together in one
 * PedwayInputs record. CharacterInput polls the devices and calls the Virtual methods of
 * UICanvasControllerInput, which pass each value on to the record. Until OnFrame has found a
 * record, those calls have no effect.
 */
#include "game/player/on_foot/walk_input.h"

#include "engine/input/input.h"
#include "engine/net/net_view.h"
#include "engine/scene/search.h"

using namespace engine;

namespace Pedway {

void UICanvasControllerInput::VirtualMoveInput(Vec2 direction) {
  if (inputs) inputs->MoveInput(direction);
}

void UICanvasControllerInput::VirtualLookInput(Vec2 direction) {
  if (inputs) inputs->LookInput(direction);
}

void UICanvasControllerInput::VirtualJumpInput(bool held) {
  if (inputs) inputs->JumpInput(held);
}

void UICanvasControllerInput::VirtualSprintInput(bool held) {
  if (inputs) inputs->SprintInput(held);
}

void UICanvasControllerInput::MySprintInput(Object* button) {
  if (inputs) inputs->MySprintInput(button);
}

void UICanvasControllerInput::MyDanceInput(const std::string& name) {
  if (inputs) inputs->MyDanceInput(name);
}

void UICanvasControllerInput::MyEmojiInput(int index) {
  if (inputs) inputs->MyEmojiInput(index);
}

void UICanvasControllerInput::OnFrame() {
  if (inputs) return;
  for (const Ref<PedwayInputs>& record : FindAll<PedwayInputs>()) {
    const Ref<NetView> view = record->Owner().Get<NetView>();
    // Records of other players are skipped; one without a net view counts as local.
    if (view && !view->IsMine()) continue;
    inputs = record;
    return;
  }
}

}  // namespace Pedway

namespace Qz {

void CharacterInput::OnFrame() {
  // A diagonal of (1, 1) is cut to about (0.71, 0.71), so it is no faster than walking straight.
  const Vec2 move = ClampLength(Vec2{Input::RawAxis("Horizontal"), Input::RawAxis("Vertical")}, 1.f);
  const bool jump = Input::IsHeld(Key::kSpace) || Input::IsHeld(Key::kPadA);
  // Only changes are sent, so idle keys do not overwrite the on-screen stick in each frame.
  if (std::exchange(move_, move) != move) controls->VirtualMoveInput(move);
  if (std::exchange(jump_, jump) != jump) controls->VirtualJumpInput(jump);
  if (Input::WentDown(Key::kLeftShift) || Input::WentDown(Key::kPadLeftStick)) controls->MySprintInput(sprintButton);
}

void CharacterInput::OnDisabled() {
  // Forgetting the last values makes a key that is still held count as a change when this is
  // enabled again. The zeros sent below stop a walk that would otherwise go on.
  move_ = {};
  jump_ = false;
  if (!controls) return;
  controls->VirtualMoveInput({});
  controls->VirtualJumpInput(false);
}

}  // namespace Qz
