/*
 * Runs the missions of the mission maps. Static indexes carry the menu's choice into the scene,
 * where the selector moves the car's start on creation and later switches on the map with one
 * mission or with free driving. The mission steps its stage manager onward, and each step leaves
 * one stage and opens the next until the mission passes or a watcher fails it. Once `isPassed` or
 * `isFailed` is set, neither stepping nor failing does anything more. The rest serves the stages:
 * arrow targets, result panels, pieces placed in order and points set on the ground.
 */
#include "game/missions/modes/mission_maps.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/printer.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

namespace {

void AimArrow(Object* goal) {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(goal);
}

}  // namespace

// The level selector

int MissonLevelSelector::MapIndex = MissonLevelSelector::kUnset;
int MissonLevelSelector::MissionIndex = MissonLevelSelector::kUnset;
bool MissonLevelSelector::isFreeMode = false;

// Map 1 and level 2 give "LvlMis_1_2", the key the map menu reads. It follows the indexes as they
// stand, so a pass must be saved before SetNextMission moves them.
std::string MissonLevelSelector::GetLevelName() { return fmt::format("LvlMis_{}_{}", MapIndex, MissionIndex); }

// Null for an index outside the list, which the callers take as no map chosen.
const MissonLevelSelector::MissionMapsConfig* MissonLevelSelector::ChosenMap() const {
  if (MapIndex < 0 || MapIndex >= int(missionMapsConfig.size())) return nullptr;
  return &missionMapsConfig[size_t(MapIndex)];
}

std::vector<Ref<ModeMissionManager>> MissonLevelSelector::MissionsOf(const MissionMapsConfig& map) const {
  if (!map.MapTransform) return {};
  // Missions wait inactive until OnStart switches one on. Leaving the inactive ones out would
  // shift the places that `MissionIndex` counts.
  return map.MapTransform->GetAllBelow<ModeMissionManager>(Include::kInactiveToo);
}

void MissonLevelSelector::OnCreate() {
  // Before any start, so that the car is spawned where the chosen map begins.
  const MissionMapsConfig* map = ChosenMap();
  if (map && map->StartPoint && PlayerStart)
    PlayerStart->SetPose(map->StartPoint->Position(), map->StartPoint->Rotation());
}

void MissonLevelSelector::OnStart() {
  const MissionMapsConfig* map = ChosenMap();
  if (!map) return;
  // Tested before the level, so an index kept from an earlier choice starts no mission in free
  // driving.
  if (isFreeMode) {
    if (map->FreeModeSolulManager) map->FreeModeSolulManager->SetActive(true);
    if (map->MapTransform) map->MapTransform->SetActive(true);
    return;
  }
  if (MissionIndex == kUnset || !map->MapTransform) return;
  map->MapTransform->SetActive(true);
  const std::vector<Ref<ModeMissionManager>> missions = MissionsOf(*map);
  if (MissionIndex >= 0 && MissionIndex < int(missions.size())) missions[size_t(MissionIndex)]->Owner().SetActive(true);
}

void MissonLevelSelector::SetNextMission() {
  const MissionMapsConfig* map = ChosenMap();
  // Stays on the last mission: of five, index 4 remains 4. Only the index moves; the mission is
  // switched on by a later OnStart.
  if (map && MissionIndex + 1 < int(MissionsOf(*map).size())) ++MissionIndex;
}

// What fails a stage

void M1Cont::BindFunction() {
  // Bound twice, the handler would run twice for one event.
  if (bound_) return;
  Common::OnArabaEnterExit.Bind(this, &M1Cont::OnArabaEnterExit);
  bound_ = true;
}

// May come with nothing bound: a failure unbinds the stage's watchers, and OnDisabled does so
// again.
void M1Cont::UnBindFunction() {
  Common::OnArabaEnterExit.Unbind(this, &M1Cont::OnArabaEnterExit);
  bound_ = false;
}

void M1Cont::OnArabaEnterExit(Qz::CarController* car) {
  // A watcher outlives a manager that is switched off, and then there is nothing to fail.
  if (!ModeMissionStageManager::Instance) return;
  // With `AlertOnFail` true a null car fails the mission; with it false, any other car does.
  if ((car == nullptr) == AlertOnFail) ModeMissionStageManager::Instance->MissionFailedControl();
}

// The stages

void ModeMissionStageManager::Watch(ModeMissionStage& stage, bool on) {
  for (const std::shared_ptr<MissionFailedObject>& watcher : stage.missionFailedObjects) {
    if (!watcher) continue;
    if (on) {
      watcher->BindFunction();
    } else {
      watcher->UnBindFunction();
    }
  }
}

void ModeMissionStageManager::SetNextStage() {
  // Walking on to the places after a failure must not turn it into a pass.
  if (isPassed || isFailed) return;
  ++CurrentStageIndex;
  EnterCurrentStage();
}

void ModeMissionStageManager::EnterCurrentStage() {
  const int count = int(MissionStages.size());
  // Entering stage 1 finishes stage 0. Past the last stage this is skipped, and Pass stops the
  // watchers instead.
  if (CurrentStageIndex > 0 && CurrentStageIndex < count) {
    ModeMissionStage& previous = MissionStages[size_t(CurrentStageIndex - 1)];
    previous.StageFinishEvent.Raise();
    Watch(previous, false);
  }
  if (CurrentStageIndex >= count) Pass();
  // All stages go off before the new one goes on, so a `StageTransform` shared by two stages ends
  // up active.
  HideStages();
  if (CurrentStageIndex >= count) {
    Printer::PrintWithDebugMode("Hello remove me in " + Owner().Name());
    return;
  }
  ModeMissionStage& stage = MissionStages[size_t(CurrentStageIndex)];
  if (stage.StageTransform) stage.StageTransform->SetActive(true);
  Watch(stage, true);
  stage.StageStartEvent.Raise();
  if (!stage.StageTransform) return;
  const Ref<MissionTargets> targets = stage.StageTransform->Get<MissionTargets>();
  if (targets && !targets->ManualActive) AimArrow(targets->GetTarget());
}

void ModeMissionStageManager::Pass() {
  if (isPassed) return;
  AimArrow(nullptr);
  // Set before the event is raised, so a listener that calls SetNextStage or MissionFailedControl
  // changes nothing.
  isPassed = true;
  CurrentStageIndex = int(MissionStages.size());
  // The last stage has no finish of its own, but what watched it must stop: leaving the car now fails nothing.
  if (!MissionStages.empty()) Watch(MissionStages.back(), false);
  MissionPassedEvent.Raise();
}

void ModeMissionStageManager::HideStages() {
  for (const ModeMissionStage& stage : MissionStages) {
    if (!stage.AlwaysActive && stage.StageTransform && stage.StageTransform->IsActiveSelf())
      stage.StageTransform->SetActive(false);
  }
}

void ModeMissionStageManager::MissionFailedControl() {
  if (isPassed || isFailed) return;
  isFailed = true;
  AimArrow(nullptr);
  if (CurrentStageIndex >= 0 && CurrentStageIndex < int(MissionStages.size()))
    Watch(MissionStages[size_t(CurrentStageIndex)], false);
  MissionFailedEvent.Raise();
}

void ModeMissionStageManager::OnEnabled() {
  Instance = this;
  // Enabling again re-enters the current stage: its watchers are bound anew, its start event is
  // raised again, and so is the finish event of the stage before it.
  if (CurrentStageIndex >= 0 && !isPassed && !isFailed) EnterCurrentStage();
}

void ModeMissionStageManager::OnDisabled() {
  if (Instance == this) Instance = nullptr;
  // Enabled again, the stage binds its watchers anew: they must not be bound twice.
  if (CurrentStageIndex >= 0 && CurrentStageIndex < int(MissionStages.size()))
    Watch(MissionStages[size_t(CurrentStageIndex)], false);
}

// One mission

void ModeMissionManager::OnStart() { SetNextMissionStage(); }

void ModeMissionManager::SetNextMissionStage() { modeMissionStageManager->SetNextStage(); }

void ModeMissionManager::EndPointDetected() {
  Printer::PrintWithDebugMode("EndPoint event called in " + Owner().Name());
  EndPointEvent.Raise();
}

// Targets

void MissionTargets::OnStart() { targetsPassed.assign(Targets.size(), false); }

Object* MissionTargets::GetTarget() {
  // EnterCurrentStage asks right after activating the object, when OnStart may not have filled
  // `targetsPassed` yet; the first target then serves.
  if (targetsPassed.empty()) return Targets.empty() ? nullptr : Targets.front().Get();
  for (size_t i = 0; i < targetsPassed.size() && i < Targets.size(); ++i) {
    if (targetsPassed[i]) continue;
    // Remembered for SetTargetPassed. With the first of three targets passed, this is 1 and the
    // second is returned; with all passed the result is null.
    activeTarget = int(i);
    return Targets[i].Get();
  }
  return nullptr;
}

// The argument is not read: what is marked is the target GetTarget chose last. The arrow stays
// where it is until it is aimed again.
void MissionTargets::SetTargetPassed(int) {
  if (activeTarget >= 0 && activeTarget < int(targetsPassed.size())) targetsPassed[size_t(activeTarget)] = true;
}

// Aims the arrow only; `activeTarget` stays as it was.
void MissionTargets::SetActiveTarget(int index) {
  if (index >= 0 && index < int(Targets.size())) AimArrow(Targets[size_t(index)].Get());
}

// The result panels

void PassedFailedManager::SetMissionPassed(bool passed) {
  Passed->SetActive(passed);
  Failed->SetActive(!passed);
  if (const Ref<Qz::PlayerController> rig = Qz::PlayerController::Instance) {
    for (const Ref<Object>& controls : {rig->VehicleUI, rig->CharacterUI})
      if (controls) controls->SetActive(false);
  }
  if (!passed) return;
  // Only a pass gets this far. The level's key is set to 1 again on a repeat, and the gold is paid
  // each time.
  Preferences::SetInt(MissonLevelSelector::GetLevelName(), 1);
  Preferences::SetInt("GoldText", Preferences::GetInt("GoldText") + kReward);
}

void MissionPassedUI::SetCharacterImaage(int c) {
  // The list is shifted by one: -1 shows sprite 0. With three sprites, 2 gives 3, which is past
  // the end, so every sprite and the image are hidden.
  const int shown = c + 1;
  for (int i = 0; i < int(characterSprites.size()); ++i) characterSprites[size_t(i)]->SetActive(i == shown);
  if (characterImage) characterImage->SetActive(shown >= 0 && shown < int(characterSprites.size()));
}

// Building with pieces

void LegoBuildingController::TriggerEnter(Collider& collider) {
  const int count = int(_parents.size());
  if (_currentIndex >= count || _currentIndex >= int(_colliders.size())) return;
  Collider* current = _colliders[size_t(_currentIndex)].Get();
  // Only the current piece's collider counts, so the pieces go in by list order.
  if (current != &collider) return;
  _missionManager->modeMissionStageManager->SetNextStage();
  current->Owner().SetActive(false);
  if (_currentIndex + 1 < int(_colliders.size()) && _colliders[size_t(_currentIndex + 1)])
    _colliders[size_t(_currentIndex + 1)]->Owner().SetActive(true);
  Object& piece = *current->Owner().Parent();
  // Made kinematic before it is moved, so that physics no longer drives the piece away from its
  // place.
  if (const Ref<Body> body = piece.Get<Body>()) body->SetKinematic(true);
  const Object& place = *_parents[size_t(_currentIndex)];
  piece.SetPose(place.Position(), place.Rotation());
  if (RigidAttachManager::instance) RigidAttachManager::instance->ActiveSearch(false);
  // Reaches `count` after the last piece, and from then on the check at the top turns every
  // collider away.
  _currentIndex = std::clamp(_currentIndex + 1, 0, count);
}

// Setting points on the ground

void MisTriggerConfigure::SetOffset() {
  switch (info) {
    case MisTriggerCondition::disable:
      return;
    case MisTriggerCondition::reset:
      for (const Ref<Object>& point : points) {
        const Vec3 at = point->LocalPosition();
        point->SetLocalPosition({at.x, 0, at.z});
      }
      // A reset is done once and then switches itself off, while `enable` stays set for later
      // calls.
      info = MisTriggerCondition::disable;
      return;
    case MisTriggerCondition::enable:
      break;
  }
  rayOffset.y = allowOffset;
  const float height = Owner().Position().y;
  const QueryFilter filter{mask, Triggers::kIgnore, &Owner()};
  for (const Ref<Object>& point : points) {
    const Vec3 at = point->Position();
    // The ray covers `allowOffset` above and below this object. At height 10 with 5 allowed it
    // runs from 15 down to 5; ground at 7.5 and an `addOffset` of 0.5 put the point at 8.
    // `rayOffset` shifts the ray, not the point.
    const Vec3 from{at.x + rayOffset.x, height + allowOffset, at.z + rayOffset.z};
    const std::optional<Hit> ground = Raycast({from, -kUp}, allowOffset * 2, filter);
    // Without ground in reach the point keeps its place.
    if (!ground) continue;
    const float y = std::clamp(ground->point.y, height - allowOffset, height + allowOffset) + addOffset;
    point->SetPosition({at.x, y, at.z});
  }
}

namespace {

void GatherBelow(const Object& parent, std::vector<Ref<Object>>& into) {
  for (Object* child : parent.Children()) {
    // A parent is listed before its children. SetOffset moves them in this order, so a child
    // shifted along with its parent is set on its own ground afterwards.
    into.emplace_back(child);
    GatherBelow(*child, into);
  }
}

}  // namespace

void MisTriggerConfigure::GetChilds() {
  // Cleared first, so a repeated call lists no point twice.
  points.clear();
  GatherBelow(Owner(), points);
  SetOffset();
}
