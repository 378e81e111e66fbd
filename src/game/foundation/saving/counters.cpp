#include "game/foundation/saving/counters.h"

#include "engine/storage/preferences.h"

using engine::Preferences;

void SaveExtentions::Save(std::string_view key, std::int64_t add) {
  Preferences::SetInt(key, Saturated(Preferences::GetInt(key) + add));
}

bool SaveExtentions::ClaimOnce(std::string_view key) {
  if (Preferences::GetInt(key) != 0) return false;
  Preferences::SetInt(key, 1);
  return true;
}

void KOV_ManualSaver::SlotAddSave(int value) {
  if (SaveCondition.empty() || SaveExtentions::ClaimOnce(SaveCondition)) SaveExtentions::Save(SaveSlot, value);
}
