/*
 * Sells the stages of a car's five upgrade rows and exchanges one currency for another. Each row's
 * level is stored in the preferences under the car's name, and that stored number is what both
 * buying and drawing read. A purchase spends first, then stores the new level, applies it to the
 * car where the row has a direct effect, and finally redraws the row from the store. A change of
 * car swaps the controller and redraws all the rows.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/menu_ui.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_manager.h"

using namespace engine;

namespace {

// This table and the next are indexed by the stored level, so both need an entry for each level
// from 0 to UpgradeRow::kMaxStage.
constexpr std::array<const char*, 4> kStageTexts{"STAGE :1", "STAGE :2", "STAGE :3", "STAGE :MAX"};
constexpr std::array<float, 4> kStageFill{0.2f, 0.5f, 0.7f, 1.f};
constexpr int kLevelsApplied = 4;  ///< The group of SaveStats that stores the levels.

// An unset reference is skipped, so a row may lack a marker, a group or an icon.
void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MenuUI::OnCreate() { CarManager::OnCarChanged.Bind(this, &MenuUI::CarManager_OnCarChanged); }

void MenuUI::OnStart() { GiftKontrol(); }

void MenuUI::TGGRKontrol() { KOV_TGGR::OnTGGRKontrolEvent.Raise(); }

void MenuUI::CarManager_OnCarChanged(Object& car) {
  // Rows are drawn only after the controller is set, because its name is part of the keys. If none
  // is found, they stay as they were.
  carController = car.GetBelow<Qz::KOV_CarController>(Include::kInactiveToo);
  for (const Row row : {Row::kSuspension, Row::kEngine, Row::kTorque, Row::kBrake, Row::kWheel}) ShowRow(row);
}

UpgradeRow& MenuUI::RowOf(Row row) {
  switch (row) {
    case Row::kEngine:
      return Engine;
    case Row::kTorque:
      return Turbo;
    case Row::kBrake:
      return Break;
    case Row::kSuspension:
      return Suspensions;
    case Row::kWheel:
      return WheelTunnings;
  }
  return Engine;
}

// The suffixes stand in the order of the Row values, which index them. They are part of saved
// keys: changing one would make the levels already bought read as 0. The caller must have checked
// carController.
std::string MenuUI::LevelKey(Row row) const {
  static constexpr std::array<const char*, 5> kSuffixes{"Engine", "Tork", "Brake", "Suspensions", "WheelTunning"};
  return carController->CarName() + kSuffixes[size_t(row)];
}

void MenuUI::Upgrade(Row row) {
  if (!carController) return;
  const std::string key = LevelKey(row);
  const int level = Preferences::GetInt(key);
  const bool known = level >= 0 && level < UpgradeRow::kMaxStage;
  // The first stage costs gold, the later ones gear. At level 1 the row pays prices[1] in gear and
  // stores 2.
  const Balance& currency = level == 0 ? balance::kGold : balance::kGear;
  // The range is tested first, so a level at the maximum or outside the range neither reads a
  // price nor spends anything.
  if (!known || !currency.TrySpend(RowOf(row).prices[size_t(level)])) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
  } else {
    Preferences::SetInt(key, level + 1);
    Qz::KOV_CarController& car = *carController;
    switch (row) {
      case Row::kEngine:
        VHX_Customization::SetMaximumSpeed(car, level + 1);
        break;
      case Row::kTorque:
        VHX_Customization::SetMaximumTorque(car, level + 1);
        break;
      case Row::kBrake:
        VHX_Customization::SetMaximumBrake(car, level + 1);
        break;
      case Row::kSuspension:
      case Row::kWheel:
        break;  // The tuning sliders read the stage when they are next shown.
    }
    if (row == Row::kEngine || row == Row::kTorque || row == Row::kBrake)
      VHX_Customization::SaveStats(car, kLevelsApplied);
    // The engine has its own sound; the other rows share the gift's.
    Common::OnPlayUIInteractSound.Raise(row == Row::kEngine ? interact_sound::kUpgrade : interact_sound::kGift);
  }
  // As the suspension row always has, it leaves the balances as they were drawn.
  if (row != Row::kSuspension) TGGRKontrol();
  // Runs after a refusal too, and reads the level again, so the row shows what is stored.
  ShowRow(row);
}

void MenuUI::ShowRow(Row row) {
  if (!carController) return;
  const int level = Preferences::GetInt(LevelKey(row));
  if (level < 0 || level > UpgradeRow::kMaxStage) return;
  const UpgradeRow& shown = RowOf(row);
  const bool max = level == UpgradeRow::kMaxStage;
  // Level 1 shows "STAGE :2", a fill of 0.5 and prices[1] with the gear icon: the number on the
  // label is one above the stored level.
  shown.stageText->SetValue(kStageTexts[size_t(level)]);
  shown.slider->SetValueSilently(kStageFill[size_t(level)]);
  // A row at MAX hides its buying; the next car's row, at a lower stage, shows all of it again.
  SetShown(shown.buyGroup, !max);
  SetShown(shown.maxMarker, max);
  SetShown(shown.priceText->Owner(), !max);
  SetShown(shown.sliderGroup, true);
  // At the maximum there is no next stage, so the price and the currency icons are left alone.
  if (max) return;
  shown.priceText->SetValue(MoneyText::Short(shown.prices[size_t(level)]));
  SetShown(shown.goldIcon, level == 0);
  SetShown(shown.gearIcon, level != 0);
}

void MenuUI::EngineUpgrade() { Upgrade(Row::kEngine); }
void MenuUI::TorqUpgrade() { Upgrade(Row::kTorque); }
void MenuUI::BreakUpgrade() { Upgrade(Row::kBrake); }
void MenuUI::SuspensionsUpgrade() { Upgrade(Row::kSuspension); }
// Here 0 means buy; any other value only redraws the row.
void MenuUI::WheelTunningsUpgrade(int buy) { buy == 0 ? Upgrade(Row::kWheel) : ShowRow(Row::kWheel); }
void MenuUI::EngineKontrol() { ShowRow(Row::kEngine); }
void MenuUI::TorqKontrol() { ShowRow(Row::kTorque); }
void MenuUI::BreakKontrol() { ShowRow(Row::kBrake); }
void MenuUI::SuspensionsKontrol() { ShowRow(Row::kSuspension); }
void MenuUI::WheelTunningsKontrol() { ShowRow(Row::kWheel); }

void MenuUI::Exchange(const std::vector<int>& prices, const std::vector<int>& amounts, int i, const Balance& paid,
                      const Balance& goods) {
  // The index must fit both lists: with three prices and two amounts, index 2 does nothing, not
  // even a sound.
  if (i < 0 || i >= std::ssize(prices) || i >= std::ssize(amounts)) return;
  if (!paid.TrySpend(prices[size_t(i)])) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  // Reached only once the price has been paid, so a refused exchange changes neither balance.
  goods.Add(amounts[size_t(i)]);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  TGGRKontrol();
}

// Gold is bought with tokens, while gear and repair kits are bought with gold.
void MenuUI::GoldSatinAl(int i) { Exchange(GoldFiyat, GoldAdet, i, balance::kTokens, balance::kGold); }
void MenuUI::GearSatinAl(int i) { Exchange(GearFiyat, GearAdet, i, balance::kGold, balance::kGear); }
void MenuUI::RepKitSatinAl(int i) { Exchange(RepKitFiyat, RepKitAdet, i, balance::kGold, balance::kRepairKits); }

void MenuUI::WashCar() {
  if (carController) carController->WashCar();
}
