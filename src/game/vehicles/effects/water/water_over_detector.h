#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}
namespace IndicatorManagement {
class ObjectIndicator;
}
namespace Qz {
class CarController;
}

/// The bar inside the warning of deep water.
class CarStalledIndicator : public engine::Component {
 public:
  engine::Ref<engine::Image> stalledImage;

  void SetFillAmount(float value);
};

/// A trigger at a car's air intake, beside the ObjectIndicator that warns. While it is in deep water the car crawls,
/// and after some seconds its engine drowns until it is out again.
class WaterOverDetector : public engine::Component {
 public:
  /// The tag of the triggers that mark deep water.
  static constexpr char kZoneTag[] = "WaterOverZone";

  float WaterDamping = 0.1f;  ///< The m/s that the car is slowed towards, also as it sinks.

  bool EngineIsStalled() const { return drowned_; }
  /// Dries the engine and starts it.
  void CheckReTriggerZones();

 private:
  void OnStart() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;

  void Soak();
  void Drown();
  void Slow() const;
  void EngineStarted();
  void Warn(bool shown);

  engine::Ref<Qz::CarController> Car;
  engine::Ref<IndicatorManagement::ObjectIndicator> IndicatorObject;
  engine::Ref<CarStalledIndicator> stalledIndi;
  float waterTime = 0.f;  ///< It drowns at 1.
  bool drowned_ = false;
};
