/*
 * Spawns the player's selected car without blocking the scene: a routine on a host component waits
 * for both the template and the permission to spawn, then instantiates the car and hands it on.
 * Loader and routine share one order, through which SetSpawnabe releases a waiting load.
 */
#include "game/vehicles/framework/vehicle_loader.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/customisation/customization_store.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

VehicleLoader::VehicleLoader(bool spawnOnLoad, Ref<Object> spawnTrans, Callback loadCallback)
    : order_(std::make_shared<Order>(Order{spawnOnLoad, spawnTrans, std::move(loadCallback)})) {}

void VehicleLoader::VehicleLoad(Component& host) { host.StartRoutine(Load(order_)); }

void VehicleLoader::SetSpawnabe(Ref<Object> spawnTrans) {
  order_->place = spawnTrans;
  order_->spawnable = true;
}

// Until the routine has stored the selection the index is 0, which names the roster's first car.
std::string VehicleLoader::CurrentVehicleName() const { return KOV_Vehicles::kRoster[order_->index].key; }

Routine VehicleLoader::Load(std::shared_ptr<Order> order) {
  order->index = KOV_Vehicles::SelectedIndex();
  const auto request =
      Resources::LoadAsync<Template>(KOV_Vehicles::kResourceFolder + KOV_Vehicles::GetPlayerVehicleKey());
  while (!request.IsDone() || !order->spawnable) co_await NextFrame();
  const std::shared_ptr<Template> loaded = request.Result();
  // A failed load ends here: no car appears and the callback is not called.
  if (!loaded) co_return;

  Object& car = Instantiate(*loaded, order->place->Position(), order->place->Rotation());
  car.SetName(loaded->name);
  // The game controller knows the car before the callback runs; the saved stats are applied only
  // after it.
  if (Qz::GameController::Instance) Qz::GameController::Instance->SetPlayerCar(car);
  if (order->loaded) order->loaded(car);
  if (const auto facade = car.GetBelow<Qz::KOV_CarController>(Include::kInactiveToo)) {
    VHX_Customization::LoadStats(*facade);
  }
}
