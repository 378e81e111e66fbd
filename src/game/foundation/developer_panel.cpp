/*
 * Two handlers for saved switches: one flips the log switch between 0 and 1, the other acts only
 * while the mode key holds 1.
 */
#include "game/foundation/developer_panel.h"

#include "engine/storage/preferences.h"
#include "game/foundation/printer.h"
#include "game/progression/currency_panel.h"

using engine::Preferences;

void KOV_DeveloperCodeUI::SaveFunction(const std::string& saveName) {
  if (saveName != Printer::kSwitchKey) return;
  Preferences::SetInt(saveName, Preferences::GetInt(saveName) == 0 ? 1 : 0);
  // Raised after the write, so that listeners read the new value.
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
}

void KOV_DeveloperCodeUI::DeveloperButtonControl() {
  if (Preferences::GetInt(kModeKey) != 1) return;
  developerButton->SetActive(true);
  Printer::SetKOVDebugMode();
}
