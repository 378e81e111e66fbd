/*
 * Reads the chosen car from the saved preferences, prices from the vehicle table and names from
 * the roster.
 */
#include "game/vehicles/facade/roster.h"

#include "engine/storage/preferences.h"
#include "engine/storage/table.h"

int KOV_Vehicles::SelectedIndex() {
  const int saved = engine::Preferences::GetInt(kSelectionKey);
  // With eight entries, a saved 7 is kept, while 8 or -1 gives 0.
  return saved >= 0 && saved < int(kRoster.size()) ? saved : 0;
}

int KOV_Vehicles::Price(std::string_view key) {
  const engine::Table price = engine::Table::Load("vehicles.json")[key]["price"];
  if (price.Int() < 0) price.Reject("a price cannot be below 0");
  return price.Int();
}

std::optional<std::string> KOV_Vehicles::GetVehicleByName(std::string_view key) {
  for (const Entry& entry : kRoster) {
    if (entry.key == key) return entry.name;
  }
  return std::nullopt;
}
