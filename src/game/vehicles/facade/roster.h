#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The vehicles a player can own. A key holding 1 in the save marks one as owned. Each key has a row in
/// assets/vehicles.json, which holds its price with the rest of its tuning.
class KOV_Vehicles {
 public:
  KOV_Vehicles() = delete;

  struct Entry {
    const char* key;
    const char* name;  ///< As the player reads it.
  };

  static constexpr std::array<Entry, 8> kRoster{{{"Vh_0", "Badger"},
                                                 {"Vh_4", "Drover"},
                                                 {"Vh_2", "Wayfarer"},
                                                 {"Vh_5", "Drifter"},
                                                 {"Vh_1", "Ibex"},
                                                 {"Vh_8", "Quarryman"},
                                                 {"Vh_10", "Heron"},
                                                 {"Vh_100", "Mammoth"}}};
  /// Followed by a key, it names the vehicle's template.
  static constexpr char kResourceFolder[] = "PlayerCars/News/";
  static constexpr char kSelectionKey[] = "SelectedKOVVehicle";

  /// The chosen position in the roster; a saved one that is out of range counts as 0.
  static int SelectedIndex();
  /// In gold, from the key's `price`; 0 for the car every player owns. A missing or negative price is a fault that
  /// names the file and the key.
  static int Price(std::string_view key);
  /// The name that goes with a key.
  static std::optional<std::string> GetVehicleByName(std::string_view key);
  static std::string GetPlayerVehicleKey() { return kRoster[SelectedIndex()].key; }
  static std::string GetPlayerVehicle() { return kRoster[SelectedIndex()].name; }
};
