/*
 * Reads and writes the player's balances straight in the preferences, and maps reward and pickup
 * kinds to their keys.
 */
#include "game/progression/balances.h"

#include "engine/storage/preferences.h"
#include "game/foundation/saving/counters.h"

using engine::Preferences;

std::string_view NameOf(PickupItemType type) {
  constexpr std::string_view kPrefix = "Player";
  const std::string_view key = balance::Of(type).key;
  // "PlayerGiftBox" gives "GiftBox". An empty key goes back as it is, because substr from beyond
  // its end would throw.
  return key.empty() ? key : key.substr(kPrefix.size());
}

int Balance::Get() const { return Preferences::GetInt(key); }

void Balance::Set(int amount) const {
  if (!key.empty()) Preferences::SetInt(key, amount);
}

// The sum is taken in 64 bits before it is cut to int, so 2147483647 plus 1 stays at 2147483647.
void Balance::Add(std::int64_t amount) const { Set(Saturated(Get() + amount)); }

bool Balance::TrySpend(int price) const {
  if (Get() < price) return false;
  Add(-std::int64_t{price});
  return true;
}

namespace balance {

Balance Of(ERewardType type) {
  // Indexed by the enum's value, so the order must follow ERewardType.
  constexpr Balance kByType[] = {kGold, kTokens, kGear, kRepairKits, kMysteryBoxes, kChests, kGiftBoxes};
  return type >= ERewardType::GOLD && type <= ERewardType::GIFTBOX ? kByType[int(type)] : Balance{};
}

Balance Of(PickupItemType type) {
  switch (type) {
    case PickupItemType::GiftBox:
      return kGiftBoxes;
    case PickupItemType::MysteryBox:
      return kMysteryBoxes;
    case PickupItemType::Chest:
      return kChests;
  }
  return {};
}

}  // namespace balance
