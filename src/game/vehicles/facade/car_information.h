#pragma once

#include <string>

#include "engine/scene/component.h"

/// A car's showroom card, and how cameras frame it.
class KOV_CarInformation : public engine::Component {
 public:
  std::string CarName;
  int CarCost = 0;  ///< Gold.
  int CarCostToken = 0;
  /// The dealer's ratings, each from 0 to its full mark below, where its bar is full.
  float Torque = 0.f, Brake = 0.f, PowerToWeight = 0.f, Engine = 0.f, Handling = 0.f;
  static constexpr float kFullTorque = 500.f, kFullBrake = 6000.f, kFullPowerToWeight = 2500.f, kFullEngine = 7000.f,
                         kFullHandling = 3000.f;
  float CameraDistance = -4.2f;
  float CameraHeight = 3.f;
  float CameraLookY = 1.f;
  float ArrowUpOffsett = 2.f;
  bool isPreview = false;
  bool isCustom = false;
};
