#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

/// Loads the selected roster car in the background and places it, for scenes that show one car.
class VehicleLoader {
 public:
  using Callback = std::function<void(engine::Object& car)>;

  VehicleLoader(bool spawnOnLoad, engine::Ref<engine::Object> spawnTrans, Callback loadCallback);

  /// Runs the load as a routine of `host`.
  void VehicleLoad(engine::Component& host);
  /// Lets a load that was told to wait place its car there.
  void SetSpawnabe(engine::Ref<engine::Object> spawnTrans);
  std::string CurrentVehicleName() const;

 private:
  /// Shared with the routine, which may outlive the loader.
  struct Order {
    bool spawnable;
    engine::Ref<engine::Object> place;
    Callback loaded;
    int index = 0;
  };

  static engine::Routine Load(std::shared_ptr<Order> order);

  std::shared_ptr<Order> order_;
};
