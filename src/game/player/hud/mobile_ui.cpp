/*
 * Restores the player's chosen touch scheme, shows it alone and wires the buttons to their
 * commands. OnCreate hands the input to every scheme, hidden ones included, so that switching
 * later only changes which object is active. OnStart then settles the selected index, which
 * SelectNext advances and saves.
 */
#include "game/player/hud/mobile_ui.h"

#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/number_helpers.h"
#include "game/player/hud/press_button.h"
#include "game/player/hud/touch_schemes.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "game/vehicles/framework/settings.h"

namespace Qz::UI {
using namespace engine;

namespace {

// What is stored is a place in AllControls, so reordering that list changes which scheme a saved
// choice brings back.
constexpr std::string_view kSchemeKey = "MobileControlsIndex";

// Binds nothing when the button or its receiver is unset. The receiver is looked at only once,
// here, so it must exist before BindCommands runs.
template <class Receiver>
void OnClick(Button* button, Ref<Receiver> receiver, void (Receiver::*command)()) {
  if (button && receiver) button->clicked.Bind(receiver, command);
}

}  // namespace

void MobileUI::OnCreate() {
  if (!GameSettings::IsMobilePlatform()) return Owner().SetActive(false);
  for (const Ref<BaseControls>& scheme : AllControls) scheme->Init(*UserInput);
}

void MobileUI::OnStart() {
  // This has to come before BindCommands, or the exit button would find no receiver and stay
  // unbound.
  if (!PlayerController) PlayerController = Owner().GetAbove<Qz::PlayerController>();
  // A saved index the list no longer has would hide every scheme and leave the player without pedals.
  const int saved = Preferences::GetInt(kSchemeKey);
  // With three schemes, 2 is kept, while 3 or -1 falls back to 0.
  selectedIndex_ = saved >= 0 && saved < std::ssize(AllControls) ? saved : 0;
  ShowSelected();
  BindCommands();
}

void MobileUI::BindCommands() {
  OnClick(SelectNextControl, Ref<MobileUI>(this), &MobileUI::SelectNext);
  OnClick(NextGearBtn, UserInput, &CarControllerInput::NextGear);
  OnClick(PrevGearBtn, UserInput, &CarControllerInput::PrevGear);
  OnClick(SwitchLightsBtn, UserInput, &CarControllerInput::SwitchLights);
  OnClick(SwitchLeftTurnSignalBtn, UserInput, &CarControllerInput::SwitchLeftTurnSignal);
  OnClick(SwitchRightTurnSignalBtn, UserInput, &CarControllerInput::SwitchRightTurnSignal);
  OnClick(SwitchAlarmBtn, UserInput, &CarControllerInput::SwitchAlarm);
  OnClick(ConnectTrailerBtn, UserInput, &CarControllerInput::ConnectTrailer);
  OnClick(ChangeViewBtn, UserInput, &CarControllerInput::ChangeView);
  OnClick(RestartSceneBtn, GameController::Instance, &GameController::RestartScene);
  OnClick(SetNextCarBtn, GameController::Instance, &GameController::SetNextCar);
  OnClick(ExitFromCar, PlayerController, &Qz::PlayerController::ExitFromCar);
  if (ResetCarBtn) ResetCarBtn->OnPointerDownAction.Bind(UserInput, &CarControllerInput::ResetCar);
  if (RestoreCarBtn) RestoreCarBtn->OnPointerDownAction.Bind(UserInput, &CarControllerInput::RestoreCar);
}

void MobileUI::SelectNext() {
  const int last = int(AllControls.size()) - 1;
  // With three schemes the index runs 0, 1, 2 and back to 0.
  selectedIndex_ = MathExtentions::Repeat(selectedIndex_ + 1, 0, last);
  Preferences::SetInt(kSchemeKey, selectedIndex_);
  ShowSelected();
}

void MobileUI::ShowSelected() {
  for (int i = 0; i < std::ssize(AllControls); ++i) {
    Object& scheme = AllControls[size_t(i)]->Owner();
    scheme.SetActive(i == selectedIndex_);
    // The label is the scheme object's own name, so renaming the object changes what the player
    // reads.
    if (i == selectedIndex_ && CurrentControlText) CurrentControlText->SetValue(scheme.Name());
  }
}

}  // namespace Qz::UI
