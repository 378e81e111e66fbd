#pragma once

#include <string>

#include "engine/scene/component.h"

/// The hidden panel that switches the debug output.
class KOV_DeveloperCodeUI : public engine::Component {
 public:
  /// Developer mode is on while the save holds 1 under this key. Nothing in the game sets it.
  static constexpr std::string_view kModeKey = "DeveloperMode";

  engine::Ref<engine::Object> developerButton;

  /// Flips the switch of that name; "EnableLogs" is the only one.
  void SaveFunction(const std::string& saveName);
  /// In developer mode: shows the button and has Printer read its switch.
  void DeveloperButtonControl();
};
