#pragma once

#include "engine/scene/component.h"

class KOV_CarGroundDetection;

namespace Qz {
class CarController;
}

/// A car's tank. It burns faster with speed, all-wheel drive, low gear, mud and water, and is kept in the save.
class KOV_FuelModule : public engine::Component {
 public:
  engine::Ref<Qz::CarController> CarControllerObject;  ///< Found above when left empty.
  engine::Ref<KOV_CarGroundDetection> _groundDetection;
  float FuelAmount = 0.f;            ///< What is in the tank. Content sets it to the capacity.
  float Fuel = 0.f;                  ///< The capacity, taken from FuelAmount at creation.
  float _decreasePercent = 0.0001f;  ///< Burnt per frame at idle.

  /// Fills the tank and saves at once.
  void Refuel();
  /// Asked of an empty tank, it stops the engine.
  void FuelDecrease(float amount);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void RunDry();
  void Save() const;

  std::string key_;  ///< Empty until the saved level is loaded.
};
