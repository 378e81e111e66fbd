// What the player owns. Each balance and box counter is one int in the save, changed there at once and never cached.
#pragma once

#include <cstdint>
#include <string_view>

/// The boxes found on maps. The names are part of save keys.
enum class PickupItemType { GiftBox = 4, MysteryBox = 5, Chest = 6 };

enum class ERewardType { GOLD, TOKEN, GEAR, KIT, MYSTERYBOX, CHEST, GIFTBOX };

std::string_view NameOf(PickupItemType type);

/// One balance. Values from the save may be negative; sums stop at the limits of int.
struct Balance {
  std::string_view key;

  int Get() const;
  void Set(int amount) const;
  /// A negative amount takes away, without a check.
  void Add(std::int64_t amount) const;
  /// Takes the price if the balance covers it.
  bool TrySpend(int price) const;
};

namespace balance {

inline constexpr Balance kGold{"GoldText"};
inline constexpr Balance kTokens{"TokenText"};
inline constexpr Balance kGear{"GearText"};
inline constexpr Balance kRepairKits{"RepairKit"};
inline constexpr Balance kFuelCans{"FuelText"};
inline constexpr Balance kGiftBoxes{"PlayerGiftBox"};
inline constexpr Balance kMysteryBoxes{"PlayerMysteryBox"};
inline constexpr Balance kChests{"PlayerChest"};

/// An unknown kind gives the empty key, which holds nothing and takes nothing.
Balance Of(ERewardType type);
Balance Of(PickupItemType type);

}  // namespace balance
