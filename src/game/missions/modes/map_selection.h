// The map menus of the cars' menu: the fun maps, with the stars earned on each stage and the stages open to play, and
// the mission maps, with their passed levels, the levels open to play and the maps that come with the two bundles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// On the fun maps' menu. It draws a fun map's stage panel, loads the chosen stage through the loading screen, and
/// keeps the choice of a mission map, a mission level or free driving for the mission maps' scene.
///
/// Its object's children 3, 5 and 7 are the stage panels of the coast, the wood and the train map. In a stage panel
/// the stage list is the first child of the first child of its first child; stage button i is the list's child i,
/// whose child 1 holds its stars (star k is child k) and child 2 its lock. The scene opens stage 0 and locks the
/// others; this only opens them.
class KOV_MapSelector : public engine::Component {
 public:
  /// The fun map chosen last, a scene name: it lives as long as the game, so that coming back from the map reopens
  /// its stage panel. Never cleared.
  static inline std::string FunMapName;
  /// Stage panel children of the selector's object.
  static constexpr int kCoastPanel = 3, kWoodPanel = 5, kTrainPanel = 7;
  static constexpr int kNoPanel = -1;

  engine::Ref<engine::Object> MenuUI;  ///< The main menu, hidden when a stage panel reopens.

  /// The child that holds the stage panel of that map. Both names of the train map choose its panel.
  static int StagePanelOf(std::string_view mapName);

  /// Keeps `name` and draws its stage panel: the stars of each stage, and each stage after a passed one opened, up
  /// to the first stage not passed. A name that is no fun map is kept and draws nothing.
  void SetMapName(const std::string& name);
  /// Plays stage `index` of the chosen fun map, by way of the loading screen.
  void SetMapStage(int index);
  void SetMissionMapIndex(int index);
  /// Also ends free driving.
  void SetMissionLevelIndex(int index);
  void SetMissionFreeMode(bool value);

 private:
  void OnStart() override;
};

/// On the mission maps' menu. In a map's entry the level list is the first child of the first child of its first
/// child; level button j is the list's child j, with its lock at child 1 and its passed tick at child 2. Play button
/// m of the map m has its lock at child 0. The scene opens level 0 of every map and locks the rest, and the play
/// buttons of maps 2 to 4.
class KOV_MissionMapSelector : public engine::Component {
 public:
  static constexpr int kStandardMap = 2;        ///< Comes with "StundartEdition".
  static constexpr int kDeluxeMaps[] = {3, 4};  ///< Come with "DeluxeEdition".

  std::vector<engine::Ref<engine::Object>> MissionMaps;  ///< One entry a map, in map order.
  engine::Ref<engine::Object> PlayButtons;               ///< One child a map.

 private:
  /// Opens the play buttons of the bundles the player owns.
  void OnEnabled() override;
  /// Ticks every passed level and opens the one after it.
  void OnStart() override;

  void OpenPlayButton(int map);
};
