/*
 * Copies the saved debug switch into a flag, which PrintWithDebugMode checks before it logs a
 * message as an error.
 */
#include "game/foundation/printer.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

void Printer::SetKOVDebugMode() { isEnableKOVDebugMode = engine::Preferences::GetInt(kSwitchKey) == 1; }

void Printer::PrintWithDebugMode(std::string_view message) {
  if (isEnableKOVDebugMode) engine::Log(engine::LogLevel::kError, message);
}
