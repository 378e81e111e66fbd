/*
 * Shows the player's balances and sells packs of gold, gear, repair kits and fuel. A purchase
 * looks up its price and amount by pack index, tries the payment and hands the result to Deliver,
 * which either refuses with a sound or adds the goods and redraws the texts. Until Initialize has
 * run, the two static events do not reach this panel.
 */
#include "game/progression/currency_panel.h"

#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/saving/counters.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/balances.h"
#include "game/progression/buy_helpers.h"

using namespace engine;

void KOV_TGGR::Initialize() {
  constexpr int kStartBonus = 5000;
  OnTGGRKontrolEvent.Assign(this, &KOV_TGGR::TGGRKontrol);
  OnOpenTGGR.Assign(this, &KOV_TGGR::OpenTGGR);
  if (SaveExtentions::ClaimOnce("StartMoneyEarned")) balance::kGold.Add(kStartBonus);
  TGGRKontrol();  // The texts may be on show outside the hidden panel.
}

void KOV_TGGR::OpenTGGR(const std::string& page) {
  Owner().SetActive(true);
  Owner().Get<MenuActiver>()->OpenMenuByName(page);
}

void KOV_TGGR::TGGRKontrol() {
  const auto show = [](Text* text, const Balance& shown) {
    if (text) text->SetValue(FormatNumber(float(shown.Get())));
  };
  show(TokenText, balance::kTokens);
  show(GoldText, balance::kGold);
  show(GearText, balance::kGear);
  show(RepKitText, balance::kRepairKits);
  show(FuelText, balance::kFuelCans);
}

// Both lists are read with at() before the payment is tried, so an index past either list throws
// with nothing spent.
void KOV_TGGR::GoldSatinAl(int i) {
  const int amount = GoldAdet.at(i);
  Deliver(BuyHelpers::BuyWithTokenNorm(GoldFiyat.at(i)), balance::kGold, amount);
}

void KOV_TGGR::GearSatinAl(int i) { SellForGold(GearFiyat.at(i), balance::kGear, GearAdet.at(i)); }

void KOV_TGGR::RepKitSatinAl(int i) {
  // Raised only after a completed sale, when the new count is already in the balance.
  if (SellForGold(RepKitFiyat.at(i), balance::kRepairKits, RepKitAdet.at(i))) Common::OnUpdateTGGR.Raise();
}

void KOV_TGGR::FuelSatinAl(int i) {
  if (SellForGold(FuelFiyat.at(i), balance::kFuelCans, FuelAdet.at(i))) Common::OnUpdateTGGR.Raise();
}

bool KOV_TGGR::SellForGold(int price, const Balance& goods, int amount) {
  return Deliver(balance::kGold.TrySpend(price), goods, amount);
}

// `paid` is the outcome of a payment already tried, so a refusal here has nothing to give back.
bool KOV_TGGR::Deliver(bool paid, const Balance& goods, int amount) {
  if (!paid) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return false;
  }
  goods.Add(amount);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  TGGRKontrol();
  return true;
}

std::string KOV_TGGR::FormatNumber(float value) { return MoneyText::Balance(value); }
