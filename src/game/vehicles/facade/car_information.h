#pragma once

#include <string>

#include "engine/scene/component.h"

/// A car's showroom card, and how cameras frame it.
class KOV_CarInformation : public engine::Component {
 public:
  std::string CarName;
  int CarCost = 0;  ///< Gold.
  int CarCostToken = 0;
  /// Shown as bars, 0..1.
  float Torque = 0.f, Brake = 0.f, PowerToWeight = 0.f, Engine = 0.f, Handling = 0.f;
  float CameraDistance = -4.2f;
  float CameraHeight = 3.f;
  float CameraLookY = 1.f;
  float ArrowUpOffsett = 2.f;
  bool isPreview = false;
  bool isCustom = false;
};
