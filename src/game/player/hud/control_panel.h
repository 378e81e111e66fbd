#pragma once

#include <optional>
#include <string>

#include "game/missions/quest_type.h"
#include "game/vehicles/framework/rig/initialize_player.h"

namespace engine {
class Button;
class ClipPlayer;
}  // namespace engine
namespace Qz {
class ButtonCustom;
class CarControllerInput;
class KOV_CarController;
}  // namespace Qz
class CarFunctionsActiver;
class MenuActiver;
enum class TrailerType;

/// The names of the HUD's menus.
namespace hud_menu {
inline constexpr char kCar[] = "CarControls";
inline constexpr char kCraneTruck[] = "CraneTruckControl";
inline constexpr char kCraneTrailer[] = "CraneTrailerControl";
}  // namespace hud_menu

/// The names of the buttons that come and go with what the car carries or tows.
namespace car_function {
inline constexpr char kTrailerDetacher[] = "TrailerDetacher";
inline constexpr char kCraneTrailer[] = "CraneTrailerControl";
inline constexpr char kSandTrailer[] = "SandTrailerControl";
inline constexpr char kHarvest[] = "HarvestToggle";
inline constexpr char kCraneTruck[] = "CraneTruckControl";
inline constexpr char kCarryRope[] = "CarryRope";
inline constexpr char kTipper[] = "TruckKasa";
}  // namespace car_function

/// The driver's control panel: the part of the HUD that changes with the car. It builds its buttons from the car's
/// flags and from what the car tows, works the machines, and rescues a drowned car or player. Buttons that are left
/// empty are skipped. It binds the engine, winch and trailer-notice buttons itself; content binds the others.
class KOV_InteractManager : public Qz::InitializePlayer {
 public:
  static inline engine::Ref<KOV_InteractManager> Instance;

  struct VinchButtonConfig {
    engine::Ref<engine::Button> EnableVinch, CancelVinch;
    engine::Ref<engine::ClipPlayer> RCWorldTouchAnim;  ///< Its clip "Winch Toggle" asks for a tap on the world.
  };
  struct STrlAttachDetach {
    engine::Ref<engine::Button> TrailerNotify;  ///< Offers to couple the trailer at the hitch.
    engine::Ref<engine::Object> TrailerDetacher;
  };

  engine::Ref<Qz::CarControllerInput> UserControl;
  engine::Ref<CarFunctionsActiver> _functionsActiver;
  engine::Ref<MenuActiver> _menuActiver;

  engine::Ref<engine::Button> StartStopButton;           ///< Child 0 shows while off, child 1 while on.
  engine::Ref<engine::Button> LowGearButton, AwdButton;  ///< Child 0 shows while on, child 1 while off.
  engine::Ref<Qz::ButtonCustom> Handbrake;
  engine::Ref<engine::Object> Repair;
  engine::Ref<engine::Object> VinchButton;  ///< Holds the two of `VinchConfig`.
  VinchButtonConfig VinchConfig;
  engine::Ref<engine::Object> TowCarButton;
  engine::Ref<engine::Button> HarvesterButton;  ///< With a ClipPlayer that draws attention to it.
  engine::Ref<engine::Object> ForkliftButton;
  STrlAttachDetach AttachDetach;
  engine::Ref<engine::Object> TrailerDetacher;
  engine::Ref<engine::Object> CraneKumanda;  ///< The button that opens the trailer crane's remote (kumanda).

  engine::Ref<engine::Object> ResqueCarButton;
  engine::Ref<engine::Object> CharacterDrownedFade;  ///< These two stay outside whatever is hidden on foot.
  engine::Ref<engine::Object> InOutFade;

  bool Initialize(Qz::VehicleController* vehicle) override;
  void Uninitialize() override;

  // Engine and drive

  void StartStopEngine();
  void StopEngine();
  /// Asks for a start, whatever the toggle showed.
  void EngineStalled();
  void AwdToggle() { SetAwd(!awdToggle_); }
  void LowGearToggle() { SetLowGear(!lowGearToggle_); }
  bool engineToggle() const { return engineToggle_; }

  // Rescue

  /// Takes the car, with the player in it and its trailer and load behind, to the nearest place where the job can go
  /// on: a boat to the nearest respawn point on the water, anything else to the nearest on land or to the object
  /// tagged "ResqueStation", whichever is nearer.
  void ResqueCar();
  void SetCharacterDrowned(bool drowned);
  std::string lastCarName() const;

  // Winch

  /// On, the next tap on the world throws the hook; off parks it.
  void ToggleVinch(bool enable);
  bool VinchIsReceiving() const { return aiming_.IsRunning(); }
  bool VinchIsAttached() const { return vinchIsAttached_; }
  void TowStuckedVinch(bool on);
  void StuckedCarConnected(bool value);

  // Trailers. Both only rebuild the controls: the input's ConnectTrailer does the coupling, which the panel follows
  // by itself.

  void ConnectTrailer();
  void DisconnectTrailer();

  // Modes. Each call flips its mode, whatever the argument.

  void ActiveCraneTruckControl(bool value);
  void ActiveCarryRope(bool value);
  void OpenCraneControls(bool open);

  // Machines. A crane move is named by its operation, such as "SetRopeLength", and lasts until CraneReset.

  void CranePositive(const std::string& name) { HoldCrane(name, 1); }
  void CraneNegative(const std::string& name) { HoldCrane(name, -1); }
  void CraneReset();
  void ForkliftToggle(int dir);
  void ForkliftReset() { forkliftHeld_ = false; }
  void HarvestToggle();
  /// Kum: sand. Works the tipper's bed too.
  void SetKumTrailerMotor(bool on);
  /// Each draws attention to its button.
  void CraneControlOpenPing() { Ping(car_function::kCraneTruck); }
  void CraneTrailerPing() { Ping(car_function::kCraneTrailer); }
  void SandTrailerPing() { Ping(car_function::kSandTrailer); }

 private:
  void OnCreate() override;
  void OnStart() override;
  /// START and STOP follow the engine, however it was started or stopped: a rescue, water, an empty tank or a start
  /// that failed.
  void OnFrame() override;

  void InitializeControl(bool withTrailer);
  void FollowCoupling();
  void ShowTrailerFunctions(const engine::Object* trailer);
  void ShowMachineFunctions();
  void EndModes();
  void SetEngineToggle(bool on);
  void SetAwd(bool on);
  void SetLowGear(bool on);
  void TrailerNotification(bool inRange);
  void LoadTrailerAttached(QuestType type, bool attached);
  void RomorkTakildi(bool attached, TrailerType type);
  void MoveToStation(Qz::CarController& car);
  /// Where a rescue leaves the car: on the way to the job's next goal, or else at the nearest rescue place.
  std::optional<engine::Pose> RescuePose(const Qz::CarController& car) const;
  engine::Ref<engine::Object> RescuePlace(const Qz::CarController& car) const;

  // control_panel_machines.cpp
  void ShowWinchIdle();
  engine::Routine AimWinch();
  void HoldCrane(const std::string& name, int direction);
  engine::Routine Repeat(const bool* held, std::function<void()> step);
  void Ping(std::string_view function);

  engine::Ref<Qz::KOV_CarController> myCar_;
  engine::Ref<engine::Object> rescueStation_;
  std::string lastCarName_;
  engine::RoutineHandle aiming_;
  bool engineToggle_ = false, awdToggle_ = false, lowGearToggle_ = false;
  bool vinchIsAttached_ = false;
  bool craneHeld_ = false, forkliftHeld_ = false;
  bool craneTruckMode_ = false;  ///< The carry rope's mode too.
  bool craneTrailerMode_ = false;
};
