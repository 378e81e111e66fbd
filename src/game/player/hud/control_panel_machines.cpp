// The control panel's side of the winch, the cranes and the other machines.
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/ui/car_functions.h"
#include "game/foundation/ui/menus.h"
#include "game/machines/cranes/loader_crane.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/ropes/winch.h"
#include "game/player/cameras/my_camera.h"
#include "game/player/hud/control_panel.h"
#include "game/vehicles/facade/car_facade.h"

using namespace engine;
using OtherExtentions::SetActive;

namespace {

constexpr std::string_view kHarvestCoolDown = "HarvestCoolDown";

// Maps the operation names that the buttons send to crane methods. A new move needs an entry here;
// a name without one starts no movement.
constexpr std::pair<std::string_view, void (KOV_CraneController::*)(int)> kCraneMoves[] = {
    {"SetCraneArmLength", &KOV_CraneController::SetCraneArmLength},
    {"SetRopeLength", &KOV_CraneController::SetRopeLength},
    {"SetBaseRotation", &KOV_CraneController::SetBaseRotation},
    {"SetCraneArmUpLen", &KOV_CraneController::SetCraneArmUpLen},
};

/// A hint that stopped would stay on the screen as it was, so it goes with its object.
void ShowHint(ClipPlayer* hint, bool shown) {
  if (!hint) return;
  // The object is activated before the clip is played, and on hiding the clip is disabled along
  // with it.
  hint->Owner().SetActive(shown);
  hint->SetEnabled(shown);
  if (shown) hint->Play("Winch Toggle");
}

void SetAnimated(const Object* button, bool animated) {
  if (ClipPlayer* animation = button ? button->Get<ClipPlayer>().Get() : nullptr) animation->SetEnabled(animated);
}

}  // namespace

void KOV_InteractManager::ToggleVinch(bool enable) {
  if (!myCar_) return;
  myCar_->VinchToggle(enable);
  // Returning to idle first stops any aiming still under way, so pressing the button twice leaves
  // one routine waiting for a tap.
  ShowWinchIdle();
  if (!enable) return;
  SetActive(VinchConfig.CancelVinch, true);
  ShowHint(VinchConfig.RCWorldTouchAnim, true);
  aiming_ = StartRoutine(AimWinch());
}

void KOV_InteractManager::ShowWinchIdle() {
  // Stopping the routine matters beyond the buttons: AimWinch uses the car at every tap, so
  // Uninitialize calls this before it lets go of the car.
  aiming_.Stop();
  vinchIsAttached_ = false;
  ShowHint(VinchConfig.RCWorldTouchAnim, false);
  SetActive(VinchConfig.CancelVinch, false);
  SetActive(VinchConfig.EnableVinch, true);
}

// Waits for a tap off the interface that makes the winch attach. The tests run in order, so
// AttachVinch is tried only in the frame of such a tap; if it fails, the hint stays and the next
// tap tries again. On success only the cancel button remains.
Routine KOV_InteractManager::AimWinch() {
  while (!Input::WentDown(Key::kMouseLeft) || IsPointerOverInterface() || !myCar_->AttachVinch()) co_await NextFrame();
  ShowHint(VinchConfig.RCWorldTouchAnim, false);
  SetActive(VinchConfig.EnableVinch, false);
  vinchIsAttached_ = true;
}

void KOV_InteractManager::TowStuckedVinch(bool on) { KOV_CarVinch::TowTheVinch.Raise(on); }

void KOV_InteractManager::StuckedCarConnected(bool value) { SetActive(TowCarButton, value); }

// Only a mode that is open is closed: telling the camera that crane controls closed sends it back behind the car.
void KOV_InteractManager::EndModes() {
  // The mode methods flip their flag, so calling them only while the flag is set guarantees that
  // they close.
  if (craneTrailerMode_) OpenCraneControls(false);
  // This call opens the car menu and ends the search itself, so the two lines below are needed
  // only when the mode was not open.
  if (craneTruckMode_) return ActiveCraneTruckControl(false);
  _menuActiver->OpenMenuByName(hud_menu::kCar);
  RigidAttachManager::OnActiveSearch.Raise(false);
}

void KOV_InteractManager::ActiveCraneTruckControl(bool) {
  craneTruckMode_ = !craneTruckMode_;
  _menuActiver->OpenMenuByName(craneTruckMode_ ? hud_menu::kCraneTruck : hud_menu::kCar);
  RigidAttachManager::OnActiveSearch.Raise(craneTruckMode_);
  MyCamera::oCraneTruckControlActivate.Raise(craneTruckMode_);
}

void KOV_InteractManager::ActiveCarryRope(bool) {
  // A search that something else ended (a block set in its place) is opened again by the next tap, not closed.
  const RigidAttachManager* manager = RigidAttachManager::instance;
  // The flag follows the manager's real state. If it is still true but the search has ended, the
  // tap sets it to true again and the search restarts; a plain flip would give false. Without a
  // manager it does flip.
  craneTruckMode_ = manager ? !manager->isActiveSearch() : !craneTruckMode_;
  RigidAttachManager::OnActiveSearch.Raise(craneTruckMode_);
}

void KOV_InteractManager::OpenCraneControls(bool) {
  craneTrailerMode_ = !craneTrailerMode_;
  if (craneTrailerMode_) _functionsActiver->AddFunction(car_function::kCraneTrailer);
  _menuActiver->OpenMenuByName(craneTrailerMode_ ? hud_menu::kCraneTrailer : hud_menu::kCar);
  MyCamera::onCraneTrailerControlActivate.Raise(craneTrailerMode_);
}

// Starts a move that repeats every frame until CraneReset clears the flag. The crane is looked up
// at each step, so a hold outlasts the loss of the crane without touching it.
void KOV_InteractManager::HoldCrane(const std::string& name, int direction) {
  craneHeld_ = true;
  for (const auto& [moveName, move] : kCraneMoves) {
    if (moveName != name) continue;
    StartRoutine(Repeat(&craneHeld_, [move = move, direction] {
      if (KOV_CraneController* crane = Common::activeCrane) (crane->*move)(direction);
    }));
  }
}

void KOV_InteractManager::CraneReset() {
  // The crane is told of the release before the flag ends the repeating steps; without an active
  // crane only the flag is cleared.
  if (Common::activeCrane) Common::activeCrane->CraneButtonUp();
  craneHeld_ = false;
}

void KOV_InteractManager::ForkliftToggle(int dir) {
  forkliftHeld_ = true;
  StartRoutine(Repeat(&forkliftHeld_, [dir] { Common::OnForkliftToggle.Raise(dir); }));
}

// Takes the flag by pointer to see it being cleared while the routine waits; a copy would never
// change. The flag must therefore outlive the routine, as the panel's own members do. The step is
// taken by value, so the routine keeps it after the caller returns.
Routine KOV_InteractManager::Repeat(const bool* held, std::function<void()> step) {
  for (; *held; co_await NextFrame()) step();
}

void KOV_InteractManager::HarvestToggle() {
  // Calls within a second of the last toggle are dropped here as well, since the disabled button
  // holds back only taps on itself.
  if (IsCallPending(kHarvestCoolDown)) return;
  HarvesterButton->interactable = false;
  // Using the button ends the animation that draws attention to it.
  SetAnimated(&HarvesterButton->Owner(), false);
  Common::OnHarvestToggle.Raise();
  CallAfter(kHarvestCoolDown, 1.f, [this] { HarvesterButton->interactable = true; });
}

void KOV_InteractManager::SetKumTrailerMotor(bool on) { Common::OnTrailerPourMotor.Raise(on); }

void KOV_InteractManager::Ping(std::string_view function) {
  // A function without a button, or a button without a clip player, is passed over.
  SetAnimated(_functionsActiver->GetFunction(function), true);
}
