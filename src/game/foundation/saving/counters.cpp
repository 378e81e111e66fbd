/*
 * Keeps counters and one-time flags in the preferences, and lets a scene's event add to a counter.
 */
#include "game/foundation/saving/counters.h"

#include "engine/storage/preferences.h"

using engine::Preferences;

void SaveExtentions::Save(std::string_view key, std::int64_t add) {
  Preferences::SetInt(key, Saturated(Preferences::GetInt(key) + add));
}

// The default of 1 makes a stored value that is no whole number count as set.
bool SaveExtentions::IsSet(std::string_view key) { return Preferences::Has(key) && Preferences::GetInt(key, 1) != 0; }

bool SaveExtentions::ClaimOnce(std::string_view key) {
  if (IsSet(key)) return false;
  Preferences::SetInt(key, 1);
  return true;
}

void KOV_ManualSaver::SlotAddSave(int value) {
  if (SaveCondition.empty() || SaveExtentions::ClaimOnce(SaveCondition)) SaveExtentions::Save(SaveSlot, value);
}
