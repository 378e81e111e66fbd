// The vehicle framework's settings: the resource "Settings".
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace Qz {

enum class MeasurementSystem { KM, Mile };

struct GameSettings {
  MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
  /// The roster in its order, each template named by its key.
  std::vector<engine::Template> AvailableVehicles;
  bool UseGamePad = false;

  static bool IsMobilePlatform();
};

struct ResourcesSettings {
  engine::Template PlayerControllerPrefab;
  engine::Template PlayerControllerPrefab_ForMobile;
  engine::Template PlayerControllerPrefab_ForCustom;
  engine::Template ZQCMainCamera;
  engine::Template DefaultGroundDetection;

  /// The rig for this device.
  const engine::Template& PlayerRig() const;
};

struct Settings {
  static constexpr const char* kResource = "Settings";

  Qz::GameSettings GameSettings;
  Qz::ResourcesSettings ResourcesSettings;
};

/// Loads the settings on first use. Without the resource they are the defaults.
class B {
 public:
  B() = delete;

  static Qz::GameSettings& GameSettings();
  static Qz::ResourcesSettings& ResourcesSettings();
};

}  // namespace Qz
