#pragma once

#include <vector>

#include "game/vehicles/framework/rig/initialize_player.h"

namespace Qz {

/// The player's rig: binds all its parts to the car the player gets into, and swaps the interface.
class PlayerController : public InitializePlayer {
 public:
  static inline engine::Ref<PlayerController> Instance;
  static PlayerController& GetOrCreatePlayerController();

  std::vector<engine::Ref<InitializePlayer>> InitializeObjects;
  bool NeedAddAudiolistinerToCar = false;
  engine::Ref<engine::Object> CharacterUI;
  engine::Ref<engine::Object> VehicleUI;
  engine::Event<CarController*> OnExitAction;  ///< With the car just left.

  void EnterInCar(CarController* car);
  /// Stops the engine too. Does nothing on foot.
  void ExitFromCar();
  bool CanExitFromCar() const { return inCar_; }
  void SetWorldPos(const engine::Object& place);

  /// A vehicle that is no car destroys the rig.
  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;
  void ShowInterface();

  bool inCar_ = false;
};

}  // namespace Qz
