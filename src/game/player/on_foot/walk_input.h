// What steers a character: its input record, and the keys and on-screen controls that write it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pedway {

/// What the player wants the character on this object to do.
class PedwayInputs : public engine::Component {
 public:
  engine::Vec2 move;  ///< Right and forward, as the camera sees it.
  engine::Vec2 moveInvert{1, 1};
  engine::Vec2 look;
  bool jump = false;
  bool sprint = false;
  bool analogMovement = false;                      ///< Half a deflection walks at half the speed.
  engine::Event<engine::Object*> onMySprintAction;  ///< With the button.
  engine::Event<const std::string&> onMyDanceAction;
  engine::Event<int> onMyEmojiAction;

  void MoveInput(engine::Vec2 direction) { move = direction * moveInvert; }
  void LookInput(engine::Vec2 direction) { look = direction; }
  void JumpInput(bool held) { jump = held; }
  void SprintInput(bool held) { sprint = held; }
  void MySprintInput(engine::Object* button) { onMySprintAction.Raise(button); }
  void MyDanceInput(const std::string& name) { onMyDanceAction.Raise(name); }
  void MyEmojiInput(int index) { onMyEmojiAction.Raise(index); }
};

/// Passes the on-screen controls on to an input record. While it has none it looks for the local player's.
class UICanvasControllerInput : public engine::Component {
 public:
  engine::Ref<PedwayInputs> inputs;

  void VirtualMoveInput(engine::Vec2 direction);
  void VirtualLookInput(engine::Vec2 direction);
  void VirtualJumpInput(bool held);
  void VirtualSprintInput(bool held);
  void MySprintInput(engine::Object* button);
  void MyDanceInput(const std::string& name);
  void MyEmojiInput(int index);

 private:
  void OnFrame() override;
};

}  // namespace Pedway

namespace Qz {

/// Walking by keys or gamepad: WASD, the arrows or the left stick, space to jump and shift to switch sprinting. It
/// writes only changes, so the on-screen controls work beside it. Its object is hidden while the character is seated.
class CharacterInput : public engine::Component {
 public:
  engine::Ref<engine::Object> PfrentForUI;  ///< The root of the on-screen controls.
  engine::Ref<Pedway::UICanvasControllerInput> controls;
  engine::Ref<engine::Object> sprintButton;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  engine::Vec2 move_;
  bool jump_ = false;
};

}  // namespace Qz
