/*
 * Draws the map menus from the save and hands the player's choice to the next scene through static
 * fields. The selector shows the stars and opens the stages of a fun map, and the mission menu
 * does the like for levels and bundles. Both only open what the scene has locked; nothing here
 * locks a button again.
 */
#include "game/missions/modes/map_selection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/missions/modes/fun_maps.h"
#include "game/missions/modes/mission_maps.h"
#include "game/vehicles/framework/settings.h"

using namespace engine;

namespace {

constexpr int kStarsChild = 1, kStageLockChild = 2;
constexpr int kLevelLockChild = 1, kLevelTickChild = 2;
constexpr int kPlayLockChild = 0;

/// The first child of the first child of the first child: where a panel keeps its list of stages or levels.
Object& ListOf(Object& panel) { return panel.Child(0).Child(0).Child(0); }

/// Lets the player press the button, and takes its lock away.
void Open(Object& button, int lockChild) {
  button.Child(lockChild).SetActive(false);
  if (const Ref<Button> control = button.Get<Button>()) control->interactable = true;
}

bool IsSet(const std::string& key) { return Preferences::GetInt(key) == 1; }

}  // namespace

int KOV_MapSelector::StagePanelOf(std::string_view mapName) {
  if (mapName == scene_name::kFunCoast) return kCoastPanel;
  // The two train names share a panel, but SetMapName builds its keys from the name it gets, so
  // each name reads its own stars.
  if (mapName == scene_name::kFunWood) return kWoodPanel;
  if (mapName == scene_name::kFunTrain || mapName == scene_name::kFunTrainShort) return kTrainPanel;
  return kNoPanel;
}

void KOV_MapSelector::OnStart() {
  if (!FunMapName.empty()) {
    // Back from a fun map: its stage panel stands in place of the main menu.
    if (const int panel = StagePanelOf(FunMapName); panel != kNoPanel) {
      MenuUI->SetActive(false);
      Owner().Child(panel).SetActive(true);
    }
    SetMapName(FunMapName);
  }
  if (Qz::GameSettings::IsMobilePlatform()) Qz::B::GameSettings().UseGamePad = false;
}

void KOV_MapSelector::SetMapName(const std::string& name) {
  FunMapName = name;
  const int panel = StagePanelOf(name);
  if (panel == kNoPanel) return;
  Object& stages = ListOf(Owner().Child(panel));
  const int count = stages.ChildCount();
  for (int stage = 0; stage < count; ++stage) {
    Object& stars = stages.Child(stage).Child(kStarsChild);
    const int earned = Preferences::GetInt(fmt::format("{}{}EarnedStar", name, stage));
    for (int star = 0; star < stars.ChildCount(); ++star) stars.Child(star).SetActive(star < earned);
  }
  // Stops at the first stage not passed: with stages 0 and 1 passed it opens 1 and 2. The last
  // stage has none after it to open.
  for (int stage = 0; stage + 1 < count && IsSet(fmt::format("{}{}", name, stage)); ++stage)
    Open(stages.Child(stage + 1), kStageLockChild);
}

// Needs an earlier SetMapName, as the scene it loads is `FunMapName`.
void KOV_MapSelector::SetMapStage(int index) {
  FunGameManager::selected_mission_index = index;
  Loading::Open(FunMapName);
}

void KOV_MapSelector::SetMissionMapIndex(int index) { MissonLevelSelector::MapIndex = index; }

// Choosing free driving must come after this call, which clears it.
void KOV_MapSelector::SetMissionLevelIndex(int index) {
  MissonLevelSelector::MissionIndex = index;
  MissonLevelSelector::isFreeMode = false;
}

void KOV_MapSelector::SetMissionFreeMode(bool value) { MissonLevelSelector::isFreeMode = value; }

// Runs on each enabling, so a bundle gained while the menu was off shows when it is next opened.
void KOV_MissionMapSelector::OnEnabled() {
  if (IsSet("StundartEdition")) OpenPlayButton(kStandardMap);
  if (IsSet("DeluxeEdition"))
    for (const int map : kDeluxeMaps) OpenPlayButton(map);
}

void KOV_MissionMapSelector::OpenPlayButton(int map) { Open(PlayButtons->Child(map), kPlayLockChild); }

void KOV_MissionMapSelector::OnStart() {
  for (int map = 0; map < int(MissionMaps.size()); ++map) {
    Object& levels = ListOf(*MissionMaps[size_t(map)]);
    const int count = levels.ChildCount();
    for (int level = 0; level < count; ++level) {
      // The key has the form of MissonLevelSelector::GetLevelName, so `MissionMaps` must keep the
      // order of the map indexes. Unlike the stages, levels are judged one by one: with only 0 and
      // 2 passed, 1 and 3 open.
      if (!IsSet(fmt::format("LvlMis_{}_{}", map, level))) continue;
      levels.Child(level).Child(kLevelTickChild).SetActive(true);
      if (level + 1 < count) Open(levels.Child(level + 1), kLevelLockChild);
    }
  }
}
