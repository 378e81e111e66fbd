/*
 * Sells two bundles for gold and keeps each sale in Preferences under the bundle's key. A purchase
 * runs through Pay first, then credits the contents, sets the key to 1, rewrites the balance texts
 * and hides the offer. The key is what makes a bundle a one-time sale, since both Pay and
 * EditionKontrol read it.
 */
#include "game/garage/bundles.h"

#include <fmt/format.h>

#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/balances.h"

using namespace engine;

namespace {

constexpr char kStandardKey[] = "StundartEdition";
constexpr char kDeluxeKey[] = "DeluxeEdition";

bool Bought(const char* key) { return Preferences::GetInt(key) == 1; }

/// Takes the price of a bundle not yet bought, or refuses it.
bool Pay(const char* key) {
  // Exactly 1500 gold is enough. The price is taken before the contents are credited, so a
  // bundle's own gold cannot help to pay for it.
  if (balance::kGold.Get() < EditionsBuy::kPrice || Bought(key)) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return false;
  }
  Common::OnPlayUIInteractSound.Raise(interact_sound::kBundle);
  balance::kGold.Add(-EditionsBuy::kPrice);
  return true;
}

void Write(std::string_view tag, const Balance& shown) {
  for (const Ref<Object>& object : FindAllTagged(tag)) {
    // A tagged object with no text on or below it is skipped.
    if (const Ref<Text> text = object->GetBelow<Text>()) text->SetValue(EditionsBuy::FormatNumber(float(shown.Get())));
  }
}

}  // namespace

void EditionsBuy::EditionKontrol() {
  if (Bought(kStandardKey)) standardOffer->SetActive(false);
  if (Bought(kDeluxeKey)) deluxeOffer->SetActive(false);
  // The pop-ups are optional.
  if (popups) {
    for (int i = 0; i < popups->ChildCount(); ++i) popups->Child(i).SetActive(false);
  }
}

void EditionsBuy::StundartEdition() {
  if (!Pay(kStandardKey)) return;
  balance::kGear.Add(kStandardGear);
  balance::kRepairKits.Add(kStandardRepairKits);
  // With 1500 gold at the start, the price leaves 0 and this brings 2000, a net gain of 500.
  balance::kGold.Add(kStandardGold);
  Preferences::SetInt(kStandardKey, 1);
  balance::kMysteryBoxes.Add(kStandardMysteryBoxes);
  ShowBalances();
  EditionKontrol();
}

void EditionsBuy::DeluxeEdition() {
  if (!Pay(kDeluxeKey)) return;
  balance::kGold.Add(kDeluxeGold);
  Preferences::SetInt(kDeluxeKey, 1);
  // Runs after all credits, so the texts show the final amounts.
  ShowBalances();
  EditionKontrol();
}

void EditionsBuy::ShowBalances() {
  Write("TokenText", balance::kTokens);
  Write("GoldText", balance::kGold);
  Write("GearText", balance::kGear);
  Write("RepKitText", balance::kRepairKits);
}

std::string EditionsBuy::FormatNumber(float value) {
  // The value is rounded to a whole number here, while 12345 goes on to the next line and gives
  // "12.3K".
  if (value < 1000.f) return std::to_string(RoundToInt(value));
  if (value < 1000000.f) return fmt::format("{:.1f}K", value / 1000.f);
  return fmt::format("{:.1f}M", value / 1000000.f);
}
