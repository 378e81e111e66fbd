/*
 * Both ways to start, Begin and SetAddedCars, gather start positions and vehicles and end in
 * FinishStart, which binds the rig and loads the saved looks; Begin can also spawn a car.
 * PlayerCar1 and AllCars carry the result to the later calls. SetNextCar changes PlayerCar1 and
 * rebinds the rig through UpdateSelectedCars, whereas the plain setters change the reference
 * alone. Entries of AllCars can turn empty, so they are pruned before the list is extended or
 * stepped through.
 */
#include "game/vehicles/framework/game_controller.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/printer.h"
#include "game/garage/customiser.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/vehicle_sfx.h"
#include "game/vehicles/framework/rig/initialize_player.h"
#include "game/vehicles/framework/settings.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kSlowestTimeScale = 0.1f;
constexpr float kFastestTimeScale = 2.f;

const Template& SelectedEntry() { return B::GameSettings().AvailableVehicles.at(KOV_Vehicles::SelectedIndex()); }

/// The car model of an object that is a car, or carries a car's facade.
Ref<CarController> CarOf(const Object& object) {
  const Ref<KOV_CarController> facade = object.Get<KOV_CarController>();
  return facade && facade->Car ? facade->Car : object.Get<CarController>();
}

}  // namespace

void GameController::OnStart() {
  // SpawnCar runs Begin as well, so without this return a scene with a manual spawn would go
  // through the start twice.
  if (manualSpawnCar) return;
  Printer::PrintError("SetAdded");
  StartRoutine(Begin(nullptr));
}

void GameController::OnDestroyed() {
  // The event is static and outlives the scene, so handlers left in it would be called for the
  // next scene's car. A controller that is not the current Instance must leave the current one's
  // handlers alone.
  if (Instance == this) OnPlayerCarSpawned.Clear();
}

Routine GameController::SpawnCar(Ref<Object> place) {
  // Begin can pause for a frame, and PlayerCar1 is settled when it ends, so the event has to wait
  // for it. When OnStart runs Begin directly, the event is not raised.
  co_await Begin(place);
  OnPlayerCarSpawned.Raise(PlayerCar1);
}

Routine GameController::Begin(Ref<Object> place) {
  if (TimeScaleText) TimeScaleText->Owner().SetActive(false);
  Preferences::SetString("SelectedKOVVehicleName", SelectedEntry().name);
  // A car that is already set prevents this spawn. After a spawn the rest of the start runs a
  // frame later, so a caller can't count on a bound rig right after starting the routine.
  if (isGamingMap && !PlayerCar1) {
    SpawnSelected(place);
    co_await NextFrame();
  }
  GatherStartPositions();
  GatherVehicles();
  if (isCustomisation) SpawnSelected(place);
  // A car found in the scene is preferred to a new one: with two cars gathered and none chosen,
  // the first is taken and nothing is spawned.
  if (!PlayerCar1 && !AllCars.empty()) PlayerCar1 = AllCars.front();
  if (!PlayerCar1) SpawnSelected(place);
  FinishStart();
}

void GameController::SetAddedCars() {
  Printer::PrintError("SetAdded");
  GatherStartPositions();
  GatherVehicles();
  FinishStart();
}

void GameController::SpawnSelected(Ref<Object> place) {
  if (!place && !StartPositions.empty()) place = StartPositions.front();
  const Template& entry = SelectedEntry();
  Object& spawned = place ? Instantiate(entry, place->Position(), place->Rotation()) : Instantiate(entry);
  spawned.SetName(entry.name);
  PlayerCar1 = spawned.Get<CarController>();
  // A template without a CarController leaves PlayerCar1 empty even if it held a car before;
  // OwnCar and the lists stay as they were.
  if (!PlayerCar1) return spawned.Destroy();
  OwnCar = PlayerCar1;
  // Begin may spawn after it has gathered, so the car must be listed here. A later GatherVehicles
  // skips cars it already knows and doesn't list it twice.
  AllVehicles.push_back(PlayerCar1);
  AllCars.push_back(PlayerCar1);
}

void GameController::GatherStartPositions() {
  if (StartPositions.empty()) StartPositions = FindAllTagged(kRespawnTag);
}

void GameController::GatherVehicles() {
  std::erase_if(AllCars, [](const Ref<CarController>& car) { return !car; });
  AllVehicles = FindAll<VehicleController>();
  // AllVehicles is rebuilt, but AllCars keeps its order, which SetNextCar steps through: [A,
  // empty, B] with B, C and A found becomes [A, B, C].
  for (CarController* car : FindAll<CarController>()) {
    if (std::ranges::none_of(AllCars, [&](CarController* known) { return known == car; })) AllCars.emplace_back(car);
  }
}

void GameController::FinishStart() {
  UpdateSelectedCars();
  ThisDevice().keepAwake = true;
  std::vector<Ref<KOV_CarController>> customisable;
  for (const Ref<CarController>& car : AllCars) {
    const Ref<KOV_CarController> facade = car->Owner().GetBelow<KOV_CarController>();
    if (!facade || !facade->UseCustomiserModules) continue;
    VHX_Customization::LoadStats(*facade);
    customisable.push_back(facade);
  }
  // The flag is static, so it is written in ordinary scenes too; otherwise it would keep the value
  // from an earlier customisation scene.
  VHX_CustomizerExample::IsCustom = isCustomisation;
  const Ref<VHX_CustomizerExample> customiser = VHX_CustomizerExample::Instance;
  if (isCustomisation && customiser && !customisable.empty()) customiser->InitializeCars(std::move(customisable));
}

Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> rig, CarController* car) const {
  if (!car) return rig;
  // On an open map without customisation an empty rig stays empty here and is returned as such, to
  // be made when the player gets into a car.
  if (!rig && (isCustomisation || !isGamingMap)) {
    const ResourcesSettings& resources = B::ResourcesSettings();
    rig = Instantiate(isCustomisation ? resources.PlayerControllerPrefab_ForCustom : resources.PlayerRig())
              .Get<InitializePlayer>();
  }
  if (rig && rig->Initialize(car)) {
    rig->Owner().SetName(fmt::format("PlayerController_{}", car->Owner().Name()));
    LogInfo("Player for {} is initialized", car->Owner().Name());
  }
  return rig;
}

void GameController::SetPlayerCar(const Object& car) { PlayerCar1 = car.Get<CarController>(); }

void GameController::SetPlayerVehicle(CarController* car) { PlayerCar1 = car; }

Ref<CarController> GameController::GetVehicleByName(std::string_view name) const {
  for (const Ref<CarController>& car : AllCars) {
    // Names can repeat, as spawned and online cars take the selected entry's name; the first match
    // in AllCars wins.
    if (car && car->Owner().Name() == name) return car;
  }
  return PlayerCar1;
}

void GameController::SetOnlineCar(Object& car) {
  GatherVehicles();
  PlayerCar1 = OwnCar = CarOf(car);
  PlayerCar1->Owner().SetName(SelectedEntry().name);
}

void GameController::SetOtherOnlineCar(Object& car) {
  Printer::PrintWithDebugMode("Another player's car joined");
  CarOf(car)->Owner().SetName(SelectedEntry().name);
}

void GameController::RestartScene() { Scenes::Load(Scenes::Active().Index()); }

void GameController::SetNextCar() {
  std::erase_if(AllCars, [](const Ref<CarController>& car) { return !car; });
  if (AllCars.empty()) return;
  // The listener comes off while PlayerCar1 still refers to the old car.
  if (PlayerCar1 && PlayerCar1->VehicleSFX()) PlayerCar1->VehicleSFX()->RemoveStudioListiner();
  const auto current = std::ranges::find_if(AllCars, [&](CarController* car) { return car == PlayerCar1; });
  const std::size_t index = current == AllCars.end() ? 0 : current - AllCars.begin();
  // The remainder wraps round the list: with three cars, index 2 leads to 0, and a single car
  // leads to itself.
  PlayerCar1 = AllCars[(index + 1) % AllCars.size()];
  UpdateSelectedCars();
}

void GameController::ChangeTimeScale(float delta) {
  // The lower limit keeps time from stopping: at 0.1 another step down changes nothing, and 1.95
  // plus 0.1 gives 2.
  Time::SetScale(Clamp(Time::Scale() + delta, kSlowestTimeScale, kFastestTimeScale));
  if (!TimeScaleText) return;
  // Repeated steps of 0.1 gather rounding errors, so an exact comparison could leave the label
  // showing at normal speed.
  TimeScaleText->Owner().SetActive(!NearlyEqual(Time::Scale(), 1.f));
  TimeScaleText->SetValue("Time scale: " + ToText(Time::Scale()));
}

const CarController* GameController::PlayersOwnCar() {
  const GameController* game = Instance;
  return game ? (game->OwnCar ? game->OwnCar : game->PlayerCar1).Get() : nullptr;
}

}  // namespace Qz
