#pragma once

#include <string_view>

/// The game's debug output, which the developer panel switches.
class Printer {
 public:
  Printer() = delete;

  static constexpr std::string_view kSwitchKey = "EnableLogs";
  static inline bool isEnableKOVDebugMode = false;

  /// Reads the switch from the save.
  static void SetKOVDebugMode();
  static void PrintWithDebugMode(std::string_view message);
  /// Progress lines. They are compiled out of the game.
  static void Print(std::string_view /*message*/, bool /*ignoreBuild*/ = false) {}
  static void PrintError(std::string_view /*message*/, bool /*ignoreBuild*/ = false) {}
};
