/*
 * Runs the refuel and repair buttons and the light switches of the driving HUD. A press with no
 * supplies left opens the shop; otherwise a use takes one from the balance, plays a sound and
 * locks the button, and the per-frame cool-down drains that lock until the button can be pressed
 * again. The fuel side also follows the player from car to car to keep its gauge current, while a
 * light switch writes straight to the player's vehicle.
 */
#include "game/player/hud/service_buttons.h"

#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/drivetrain/fuel_module.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr int kMostSupplies = 10000;
constexpr float kUnlockRate = 0.25f;  ///< Of the lock, for each frame's physics-step length.
constexpr float kAllButFull = 0.95f;
constexpr std::string_view kUpdateFuelBar = "UpdateFuelBar";

}  // namespace

void SupplyButton::SetText() {
  const int count = supply_.Get();
  Enabled->SetActive(count > 0);
  Disabled->SetActive(count <= 0);
  text->SetValue(std::to_string(count));
}

bool SupplyButton::HasSupplyOrShop(Button& button) {
  button.Owner().Child(0).SetActive(false);
  if (supply_.Get() > 0) return true;
  KOV_TGGR::OnOpenTGGR.Raise(shopPage_);
  return false;
}

// Expects HasSupplyOrShop to have said yes, as nothing here stops the count at zero. The new
// balance and the full lock are set before ShowLock, which draws both. The cap also trims a larger
// balance: 12000 becomes 10000, not 11999.
void SupplyButton::Spend(Button& button) {
  supply_.Set(std::min(supply_.Get() - 1, kMostSupplies));
  lockLeft_ = 1.f;
  ShowLock(button, true);
  Common::OnPlaySoundByKey.Raise(soundKey_);
}

void SupplyButton::CoolDown(Button& button) {
  if (lockLeft_ <= 0.f) return;
  // The wait is counted in frames, not in their real length: with a physics step of 0.02 s each
  // frame takes off 0.005, so the lock lasts about 200 frames.
  lockLeft_ -= Time::PhysicsStep() * kUnlockRate;
  Lock->SetFill(lockLeft_);
  if (lockLeft_ <= 0.f) ShowLock(button, false);
}

void SupplyButton::ShowLock(Button& button, bool locked) {
  button.interactable = !locked;
  Lock->Owner().SetActive(locked);
  Lock->SetFill(lockLeft_);
  OtherExtentions::SetActive(RepairKey, locked);
  SetText();
}

void SupplyButton::Ping() { OtherExtentions::SetActive(PingImage, true); }

KOV_FuelManager::KOV_FuelManager() : SupplyButton(balance::kFuelCans, KOV_TGGR::kFuelPage, sound_key::kFuel) {}

void KOV_FuelManager::OnCreate() {
  instance = this;
  button_ = Owner().Get<Button>();
  button_->clicked.Bind(this, &KOV_FuelManager::OnFuelButtonDown);
  Common::OnArabaEnterExit.Bind(this, &KOV_FuelManager::ArabaEnterExit);
  Common::OnOutOfFuel.Bind(this, &KOV_FuelManager::Ping);
  Common::OnUpdateTGGR.Bind(this, &KOV_FuelManager::SetText);
}

void KOV_FuelManager::ArabaEnterExit(Qz::CarController* car) {
  // Stops the last car's repeating update first, or changing cars would leave it running. A null
  // car, or one without a fuel module, clears tank_ and gets just the single update below.
  CancelCalls(kUpdateFuelBar);
  tank_ = car ? car->Owner().GetBelow<KOV_FuelModule>() : Ref<KOV_FuelModule>{};
  UpdateFuelBar();
  if (tank_) CallEvery(kUpdateFuelBar, 0.f, 2.f, &KOV_FuelManager::UpdateFuelBar);
}

// What has no tank never runs dry, so its gauge shows full.
void KOV_FuelManager::UpdateFuelBar() {
  // 15 units in a tank of 60 fill a quarter of the bar, and the colour then lies a quarter of the
  // way from the empty one to the full one.
  _fuelBar->SetFill(tank_ ? tank_->FuelAmount / tank_->Fuel : 1.f);
  _fuelBar->colour = Lerp(timeBarImageColors[0], timeBarImageColors[1], _fuelBar->Fill());
}

bool KOV_FuelManager::Refuel() {
  if (!HasSupplyOrShop(*button_)) return false;
  // With no tank, or a gauge above 95%, no can is spent and the result is still true.
  if (tank_ && _fuelBar->Fill() <= kAllButFull) {
    tank_->Refuel();
    UpdateFuelBar();
    Spend(*button_);
  }
  return true;
}

KOV_RepairButton::KOV_RepairButton()
    : SupplyButton(balance::kRepairKits, KOV_TGGR::kRepairKitPage, sound_key::kRepair) {}

void KOV_RepairButton::OnStart() {
  SetText();
  Common::OnDamageCar.Bind(this, &KOV_RepairButton::PingRepair);
  Common::OnUpdateTGGR.Bind(this, &KOV_RepairButton::SetText);
}

bool KOV_RepairButton::Repair() {
  if (!HasSupplyOrShop(*this)) return false;
  Spend(*this);
  return true;
}

void KOV_RepairButton::OnPointerDown(const PointerEvent& pointer) {
  if (IsUsable() && Repair()) ButtonCustom::OnPointerDown(pointer);
}

void KOV_LightSwitch::OnEnabled() {
  VHX_CarControllerV3::OnVHXPlayerSpawned.Bind(this, &KOV_LightSwitch::PlayerSpawned);
}

void KOV_LightSwitch::OnDisabled() { VHX_CarControllerV3::OnVHXPlayerSpawned.UnbindAll(this); }

void KOV_LightSwitch::OnPointerClick(const PointerEvent&) {
  Toggle = !Toggle;
  ShowIcon(Toggle);
  VHX_CarControllerV3* car = VHX_SceneManager::PlayerVehicle();
  // The conditional picks which of the car's two flags receives the assignment. With no player
  // vehicle only the icon changes.
  if (car) (lightType == KOV_LightType::Headlight ? car->highBeamHeadLightsOn : car->lowBeamHeadLightsOn) = Toggle;
}

void KOV_LightSwitch::PlayerSpawned(const VHX_CarControllerV3& vehicle) {
  if (lightType != KOV_LightType::Headlight || !On || &vehicle != VHX_SceneManager::PlayerVehicle()) return;
  ShowIcon(Preferences::GetInt(vehicle.Owner().Name() + "Headlight") == 1);
}

void KOV_LightSwitch::ShowIcon(bool on) {
  OtherExtentions::SetActive(On, on);
  OtherExtentions::SetActive(Off, !on);
}
