#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The vehicles a player can own. A key holding 1 in the save marks one as owned.
class KOV_Vehicles {
 public:
  KOV_Vehicles() = delete;

  struct Entry {
    const char* key;
    const char* name;  ///< As the player reads it.
    int price;         ///< Gold.
  };

  static constexpr std::array<Entry, 8> kRoster{{{"Vh_0", "Badger", 0},
                                                 {"Vh_4", "Drover", 11000},
                                                 {"Vh_2", "Wayfarer", 12000},
                                                 {"Vh_5", "Drifter", 13000},
                                                 {"Vh_1", "Ibex", 14000},
                                                 {"Vh_8", "Quarryman", 15000},
                                                 {"Vh_10", "Heron", 15000},
                                                 {"Vh_100", "Mammoth", 100000}}};
  /// Followed by a key, it names the vehicle's template.
  static constexpr char kResourceFolder[] = "PlayerCars/News/";
  static constexpr char kSelectionKey[] = "SelectedKOVVehicle";

  /// The chosen position in the roster; a saved one that is out of range counts as 0.
  static int SelectedIndex();
  /// The name that goes with a key.
  static std::optional<std::string> GetVehicleByName(std::string_view key);
  static std::string GetPlayerVehicleKey() { return kRoster[SelectedIndex()].key; }
  static std::string GetPlayerVehicle() { return kRoster[SelectedIndex()].name; }
};
