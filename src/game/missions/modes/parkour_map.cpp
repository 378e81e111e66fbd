/*
 * Runs a parkour level from load to result. The manager loads the level's template and the car
 * side by side; the level's last checkpoint then reaches it through a static event, which brings
 * out the finish gate, and crossing the gate records the pass and hands the level to the interface
 * for the clock and the score table. The next button comes back through a second static event. The
 * level index is static too, so it survives the scene load that moves the player on.
 */
#include "game/missions/modes/parkour_map.h"

#include <fmt/format.h>

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/scene/template.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/saving/list_preference.h"
#include "game/foundation/timers.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/modes/mode_run.h"
#include "game/missions/modes/mode_timer.h"
#include "game/missions/modes/parkour_score_table.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "game/vehicles/framework/vehicle_loader.h"
#include "game/world/audio_switcher.h"

using namespace engine;

// The stored results

Json ParkourLevelsPlayerData::ToJson() const {
  return Json::Record({{"PlayerVehicle", PlayerVehicle}, {"BestTime", BestTime}, {"BestPosition", BestPosition}});
}

std::optional<ParkourLevelsPlayerData> ParkourLevelsPlayerData::FromJson(const Json& item) {
  const auto car = item["PlayerVehicle"].AsString();
  const auto time = item["BestTime"].AsFloat();
  const auto place = item["BestPosition"].AsInt();
  // A record counts only as a whole: if one of the three values is missing or of another kind,
  // there is no record rather than a half-filled one.
  if (!car || !time || !place) return std::nullopt;
  return ParkourLevelsPlayerData{*car, *time, *place};
}

std::vector<ParkourLevelsPlayerData> ParkourLevelsPlayerData::Load() {
  return ListPreference::Load<ParkourLevelsPlayerData>(kKey);
}

void ParkourLevelsPlayerData::Save(const std::vector<ParkourLevelsPlayerData>& records) {
  ListPreference::Save(kKey, records);
}

std::string ParkourTimeText(float seconds) {
  // The cast drops the fraction and a negative time counts as zero: 75.9 becomes 75, shown as
  // minute 1 and second 15.
  const int whole = std::max(0, int(seconds));
  return ClockText({whole / 60, whole % 60});
}

// A level

void ParkourMapLevel::TrackPointsFinished() { ParkourMapLevelManager::OnTrackPointsFinished.Raise(); }

// The interface

void ParkourMapUI::NextLevel() { ParkourMapLevelManager::OnNextLevelButtonPressed.Raise(); }

void ParkourMapUI::ParkourStart() {
  KOV_Time::SetTimer(*this, kClockDelay, [timer = _timer] {
    if (timer) timer->StartIncreaseTimer();
  });
}

void ParkourMapUI::ParkourCompleted(const ParkourMapLevel& level) {
  // The run is over: the car waits at the gate, and its controls make way for the result.
  mode_run::HoldCar();
  if (const auto rig = Qz::PlayerController::Instance; rig && rig->VehicleUI) rig->VehicleUI->SetActive(false);
  _parkourCompletedUI->SetActive(true);
  // Stopped before it is read, so the time handed to the score table no longer runs on.
  _timer->StopTimer(true);
  _scoreTable->ParkourFinish(_timer->GetClockData(), level);
}

// Getting in

void ParkourMapEnterCar::EnterCar(Object& car) {
  _vehicleChanger = car.GetBelow<KOV_VehicleChanger>(Include::kInactiveToo);
  CallAfter("Enter", kEnterDelay, [this] {
    if (_vehicleChanger) _vehicleChanger->SetEnterCar();
  });
}

// The manager

ParkourMapLevelManager::ParkourMapLevelManager() = default;
ParkourMapLevelManager::~ParkourMapLevelManager() = default;

// With the default names, index 3 gives Parkour_Tr1_3. The string is both the template to load and
// the preference key of the pass, so changing its form loses the passes already saved.
std::string ParkourMapLevelManager::LevelName() const {
  return fmt::format("{}_{}_{}", _path, _prefixName, _levelIndex);
}

void ParkourMapLevelManager::OnCreate() {
  if (!_parkourUI) _parkourUI = FindFirst<ParkourMapUI>(Include::kInactiveToo);
  StartRoutine(LoadLevel());
  // The callback holds a reference to the manager and tests it, because the car may arrive after
  // the manager is gone.
  _vehicleLoader =
      std::make_unique<VehicleLoader>(false, nullptr, [self = Ref<ParkourMapLevelManager>(this)](Object& car) {
        if (Qz::GameController::Instance) Qz::GameController::Instance->SetAddedCars();
        if (self && self->_carEnterer) self->_carEnterer->EnterCar(car);
      });
  _vehicleLoader->VehicleLoad(*this);
  OnTrackPointsFinished.Assign(this, &ParkourMapLevelManager::ShowFinishGate);
  OnNextLevelButtonPressed.Assign(this, &ParkourMapLevelManager::NextLevelPressed);
}

void ParkourMapLevelManager::OnDestroyed() {
  // The events are static and outlive the manager, so its handlers are taken out before it goes.
  OnTrackPointsFinished.Clear();
  OnNextLevelButtonPressed.Clear();
}

Routine ParkourMapLevelManager::LoadLevel() {
  const auto request = Resources::LoadAsync<Template>(LevelName());
  while (!request.IsDone()) co_await NextFrame();
  const std::shared_ptr<Template> level = request.Result();
  if (!level) co_return;  // The resources said which name they lack.
  // _parkour stays empty until here, which is what makes ShowFinishGate and ParkourFinished do
  // nothing before the level is in place.
  _parkour = Instantiate(*level).Get<ParkourMapLevel>();
  _vehicleLoader->SetSpawnabe(_parkour->_spawnPoint);
  _parkourUI->ParkourStart();
  _finishGate->SetActive(false);
  if (_parkourSource) AudioSwitcher::SwitchAudio(*this, _parkourSource, nullptr, 1.f, AudioFadeType::In);
}

void ParkourMapLevelManager::ShowFinishGate() {
  if (!_parkour) return;
  _finishGate->SetPose(_parkour->_finishPoint->Position(), _parkour->_finishPoint->Rotation());
  _finishGate->SetActive(true);
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(_finishGate.Get());
}

void ParkourMapLevelManager::ParkourFinished() {
  if (!_parkour) return;
  _finishGate->SetActive(false);
  // Written while the index still names this level; the next button raises the index and so
  // changes the key.
  Preferences::SetInt(LevelName(), 1);
  _parkourUI->ParkourCompleted(*_parkour);
  mode_run::ClearArrow();
}

void ParkourMapLevelManager::NextLevelPressed() {
  // A second tap before the load must not skip a level.
  if (nextRequested_) return;
  nextRequested_ = true;
  OtherExtentions::Delay(this, "NextLevel", kNextDelay, [this] { GoToNextLevel(); });
}

void ParkourMapLevelManager::GoToNextLevel() {
  // With a last level of 7, index 6 becomes 7 and the same scene loads again to build that level;
  // at 7 the index stays and the hub loads instead.
  if (_levelIndex < _maxLevelIndex) {
    ++_levelIndex;
    Common::OnSceneChange.Raise();
    Scenes::Load(Scenes::Active().Index());
    return;
  }
  Common::OnSceneChange.Raise();
  Scenes::Load(kHubBuildIndex);
}
