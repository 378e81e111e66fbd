#include "game/vehicles/facade/roster.h"

#include "engine/storage/preferences.h"

int KOV_Vehicles::SelectedIndex() {
  const int saved = engine::Preferences::GetInt(kSelectionKey);
  return saved >= 0 && saved < int(kRoster.size()) ? saved : 0;
}

std::optional<std::string> KOV_Vehicles::GetVehicleByName(std::string_view key) {
  for (const Entry& entry : kRoster) {
    if (entry.key == key) return entry.name;
  }
  return std::nullopt;
}
