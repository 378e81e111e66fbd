#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/singleton.h"

namespace engine {
class Text;
}

namespace Qz {

class CarController;
class InitializePlayer;
class VehicleController;

/// Starts a scene's vehicles: spawns the selected car, gathers the others, binds the player's rig where one is needed
/// at once, and loads the saved looks. Afterwards it is the scene's register of cars.
class GameController : public Singleton<GameController> {
 public:
  static inline engine::Event<CarController*> OnPlayerCarSpawned;
  /// Places where cars start and where a rescue may leave them; the first is where the player's car starts.
  static constexpr std::string_view kRespawnTag = "Respawn";
  /// Places on the water where a rescue leaves a boat.
  static constexpr std::string_view kAfloatRespawnTag = "RespawnAfloat";
  static constexpr bool SplitScreen = false;

  std::vector<engine::Ref<engine::Object>> StartPositions;  ///< When empty, the objects tagged "Respawn".
  engine::Ref<engine::Text> TimeScaleText;
  bool isGamingMap = false;  ///< An open map, where the player starts on foot.
  bool isCustomisation = false;
  bool manualSpawnCar = false;  ///< A ManualSpawnMainCar starts the scene instead.

  std::vector<engine::Ref<CarController>> AllCars;
  std::vector<engine::Ref<VehicleController>> AllVehicles;  ///< Trailers too.
  engine::Ref<CarController> PlayerCar1;                    ///< The car driven last.
  /// The car the player brought from the garage, spawned from the roster; the machines met on the map are not.
  engine::Ref<CarController> OwnCar;
  engine::Ref<InitializePlayer> Player1;

  /// The player's own car, or else the car driven last; none without a game. What a job leads a player on foot to.
  static const CarController* PlayersOwnCar();

  /// The scene's start, with the car placed at `place`.
  engine::Routine SpawnCar(engine::Ref<engine::Object> place);
  /// The scene's start without spawning.
  void SetAddedCars();
  void UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1, PlayerCar1); }
  /// Binds the rig to the car, making one first where the scene wants it at once.
  engine::Ref<InitializePlayer> UpdateSelectedCar(engine::Ref<InitializePlayer> rig, CarController* car) const;

  void SetPlayerCar(const engine::Object& car);
  void SetPlayerVehicle(CarController* car);
  /// The player's car when none has that name.
  engine::Ref<CarController> GetVehicleByName(std::string_view name) const;
  void SetOnlineCar(engine::Object& car);
  void SetOtherOnlineCar(engine::Object& car);

  // For testing
  void RestartScene();
  void SetNextCar();
  void ChangeTimeScale(float delta);

 private:
  void OnStart() override;
  void OnDestroyed() override;

  /// Without a place, cars appear at the first start position.
  engine::Routine Begin(engine::Ref<engine::Object> place);
  void SpawnSelected(engine::Ref<engine::Object> place);
  void GatherStartPositions();
  void GatherVehicles();
  void FinishStart();
};

}  // namespace Qz
