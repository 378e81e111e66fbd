#pragma once

#include "engine/scene/component.h"

namespace Qz {

class CarController;
class GameController;
class VehicleController;

/// A part of the player's rig (input, camera, dashboard, control panel). It is bound to one car at a time, and its
/// object is active only while it is.
class InitializePlayer : public engine::Component {
 public:
  engine::Ref<VehicleController> TargetVehicle;  ///< Bound at start, when set.

  /// False when the vehicle is no car. Overrides call this first.
  virtual bool Initialize(VehicleController* vehicle);
  /// Overrides call this last.
  virtual void Uninitialize();

  bool IsInitialized() const { return initialized_; }
  engine::Ref<VehicleController> Vehicle() const { return vehicle_; }
  engine::Ref<CarController> Car() const { return car_; }
  static engine::Ref<Qz::GameController> GameController();

 protected:
  void OnStart() override;

 private:
  engine::Ref<VehicleController> vehicle_;
  engine::Ref<CarController> car_;
  bool initialized_ = false;
};

}  // namespace Qz
