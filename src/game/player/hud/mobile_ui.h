#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Qz {

class ButtonCustom;
class CarControllerInput;
class PlayerController;

namespace UI {

class BaseControls;

/// The touch controls of the driving HUD: one scheme at a time, and buttons for single commands, each optional.
/// Anywhere but on a phone it hides its object.
class MobileUI : public engine::Component {
 public:
  engine::Ref<CarControllerInput> UserInput;
  engine::Ref<Qz::PlayerController> PlayerController;  ///< Found above when unset.
  std::vector<engine::Ref<BaseControls>> AllControls;  ///< In the order that the player cycles through them.
  engine::Ref<engine::Button> SelectNextControl;
  engine::Ref<engine::Text> CurrentControlText;

  engine::Ref<engine::Button> NextGearBtn, PrevGearBtn;
  engine::Ref<engine::Button> SwitchLightsBtn, SwitchLeftTurnSignalBtn, SwitchRightTurnSignalBtn, SwitchAlarmBtn;
  engine::Ref<engine::Button> ConnectTrailerBtn, ChangeViewBtn;
  /// Both act as the finger lands: a car that has gone over is stood up at once.
  engine::Ref<ButtonCustom> ResetCarBtn, RestoreCarBtn;
  engine::Ref<engine::Button> RestartSceneBtn, SetNextCarBtn, ExitFromCar;

 private:
  void OnCreate() override;
  void OnStart() override;
  void BindCommands();
  void SelectNext();
  void ShowSelected();

  int selectedIndex_ = 0;
};

}  // namespace UI
}  // namespace Qz
