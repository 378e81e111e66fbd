// The map menus: the stage panels of the fun maps, drawn from the stars and passes stored, and reopened on the way
// back from a map; the mission maps' ticks, opened levels and the maps that come with the bundles.
#include "game/missions/modes/map_selection.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/missions/modes/fun_maps.h"
#include "game/missions/modes/mission_maps.h"
#include "game/vehicles/framework/settings.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// Shared by the scene builders and the tables of expected values, so a change here has to be
// carried into the rows written out below.
constexpr int kStages = 5, kStars = 3, kMaps = 5, kLevels = 3;

/// A button as the menus have it: `lock` and, where asked, `tick` children hidden or shown, open or locked.
Object& AddChoice(Object& list, int index, int lockChild, int children) {
  // Index 0 is built open and the rest locked, the state before any progress is read, so whatever
  // else a test finds open was opened by the menu. `lockChild` must be less than `children`, since
  // the lock is looked up by index.
  Object& button = AddWidget(list, fmt::format("Choice{}", index)).Owner();
  for (int child = 0; child < children; ++child) AddWidget(button, fmt::format("Part{}", child));
  button.Add<Button>().interactable = index == 0;
  button.Child(lockChild).SetActive(index != 0);
  return button;
}

/// Card / Body / List, whose children the components walk.
Object& AddList(Object& panel) {
  // Gives the fixed depth that Stage and Level walk down with three Child(0) calls, so the card
  // has to be the first child its panel gets.
  return AddWidget(AddWidget(AddWidget(panel, "Card").Owner(), "Body").Owner(), "List").Owner();
}

// Both halves must agree: a button that can be pressed but still shows its lock counts as closed.
bool IsOpen(Object& button, int lockChild) {
  return button.Get<Button>()->interactable && !button.Child(lockChild).IsActiveSelf();
}

class FunMapMenu : public EngineTest {
 protected:
  /// The selector's object with the main menu beside it; its children 3, 5 and 7 are the stage panels.
  KOV_MapSelector& Start() {
    Object& root = Build("Menus", [](Object& menus) {
      Object& menu = AddWidget(menus, "MenuUI").Owner();
      Object& owner = AddWidget(menus, "Selector").Owner();
      for (int child = 0; child < 8; ++child) {
        Object& panel = AddHidden(owner, fmt::format("Child{}", child));
        // Leaves lists in children 3, 5 and 7; the others stay bare, so that a wrong panel index
        // would show up in the tests.
        if (child % 2 == 0 || child == 1) continue;
        Object& stages = AddList(panel);
        for (int stage = 0; stage < kStages; ++stage) {
          // Of the button's three parts, 1 holds the stars and 2 is the lock, which is why the fun
          // map tests pass 2 to IsOpen.
          Object& button = AddChoice(stages, stage, 2, 3);
          for (int star = 0; star < kStars; ++star) AddHidden(button.Child(1), fmt::format("Star{}", star));
        }
      }
      owner.Add<KOV_MapSelector>().MenuUI = menu;
    });
    RunFrames(1);
    return *root.Child("Selector").Get<KOV_MapSelector>();
  }

  // `panel` is the child index under the selector, 3, 5 or 7, and not a map number from 0 to 2.
  static Object& Stage(KOV_MapSelector& selector, int panel, int stage) {
    return selector.Owner().Child(panel).Child(0).Child(0).Child(0).Child(stage);
  }

  static int StarsShown(Object& stage) {
    int shown = 0;
    for (int star = 0; star < kStars; ++star) shown += stage.Child(1).Child(star).IsActiveSelf();
    return shown;
  }

  // The chosen map is static and outlives the scene. It is cleared before and after each test, so
  // that no menu opens on a panel that an earlier test chose.
  void SetUp() override { KOV_MapSelector::FunMapName.clear(); }
  void TearDown() override { KOV_MapSelector::FunMapName.clear(); }
};

// The keys are the map's name with the stage index after it, so "ormanTasliAlan12" is stage 2.
// Passes for 0 to 2 open stages 0 to 3 and leave 4 locked.
TEST_F(FunMapMenu, BackFromTheWoodItsPanelShowsWithTheStagesAfterThePassedOnesOpen) {
  for (int stage = 0; stage <= 2; ++stage) Preferences::SetInt(fmt::format("ormanTasliAlan1{}", stage), 1);
  // Must be set before Start, because the menu decides while starting whether to reopen a panel.
  KOV_MapSelector::FunMapName = scene_name::kFunWood;
  KOV_MapSelector& selector = Start();

  EXPECT_FALSE(selector.MenuUI->IsActiveSelf());
  for (int child = 0; child < 8; ++child)
    EXPECT_EQ(selector.Owner().Child(child).IsActiveSelf(), child == KOV_MapSelector::kWoodPanel) << child;
  for (int stage = 0; stage < kStages; ++stage) EXPECT_EQ(IsOpen(Stage(selector, 5, stage), 2), stage <= 3) << stage;
  // Reopening does not use the name up: it stays set afterwards.
  EXPECT_EQ(KOV_MapSelector::FunMapName, scene_name::kFunWood);
}

TEST_F(FunMapMenu, WithoutAFunMapChosenTheMainMenuStays) {
  // An empty name and a scene that has no stage panel are treated alike: the main menu stays, and
  // the name is left as it was.
  for (const char* name : {"", "Rarezaz"}) {
    KOV_MapSelector::FunMapName = name;
    KOV_MapSelector& selector = Start();
    EXPECT_TRUE(selector.MenuUI->IsActiveSelf()) << name;
    for (int child = 0; child < 8; ++child) EXPECT_FALSE(selector.Owner().Child(child).IsActiveSelf()) << name;
    EXPECT_EQ(KOV_MapSelector::FunMapName, name);
    // Removes this round's menus and gives them a frame to go before the next round builds its
    // own.
    selector.Owner().Parent()->Destroy();
    RunFrames(1);
  }
}

TEST_F(FunMapMenu, EachStageShowsTheStarsItEarned) {
  // A count past three, from a spoilt save, shows the three there are.
  constexpr int kEarned[kStages] = {0, 1, 2, 3, 9};
  for (int stage = 0; stage < kStages; ++stage)
    Preferences::SetInt(fmt::format("DenizKenarıMap1{}EarnedStar", stage), kEarned[stage]);
  KOV_MapSelector& selector = Start();
  // Here the panel is drawn by the choice of a map and not by the start, as no name was set
  // beforehand.
  selector.SetMapName(scene_name::kFunCoast);
  for (int stage = 0; stage < kStages; ++stage)
    EXPECT_EQ(StarsShown(Stage(selector, 3, stage)), std::min(kEarned[stage], kStars)) << stage;
}

// Passing the last stage leaves no next one to open, so the walk has to stop at the end of the
// list: index 5 would be past the five buttons.
TEST_F(FunMapMenu, EveryStagePassedOpensThemAllAndNothingMore) {
  for (int stage = 0; stage < kStages; ++stage) Preferences::SetInt(fmt::format("RealTrenMap1{}", stage), 1);
  KOV_MapSelector& selector = Start();
  selector.SetMapName(scene_name::kFunTrain);
  for (int stage = 0; stage < kStages; ++stage) EXPECT_TRUE(IsOpen(Stage(selector, 7, stage), 2)) << stage;
}

// Opening runs from stage 0 and halts at the first one not passed. With 0 and 2 passed, stages 0
// and 1 are open, while stage 2 stays locked in spite of its own pass, and so does 3.
TEST_F(FunMapMenu, APassAfterAStageNotPassedOpensNothing) {
  Preferences::SetInt("DenizKenarıMap10", 1);
  Preferences::SetInt("DenizKenarıMap12", 1);
  KOV_MapSelector& selector = Start();
  selector.SetMapName(scene_name::kFunCoast);
  for (int stage = 0; stage < kStages; ++stage) EXPECT_EQ(IsOpen(Stage(selector, 3, stage), 2), stage <= 1) << stage;
}

TEST_F(FunMapMenu, TheMapsChooseTheirPanelsAndBothNamesOfTheTrainMapChooseItsOwn) {
  // A result of -1 means that the name has no stage panel; the two train names share panel 7.
  const std::pair<const char*, int> kCases[] = {
      {scene_name::kFunCoast, 3},      {scene_name::kFunWood, 5}, {scene_name::kFunTrain, 7},
      {scene_name::kFunTrainShort, 7}, {"Rarezaz", -1},           {"", -1},
  };
  for (const auto& [name, panel] : kCases) EXPECT_EQ(KOV_MapSelector::StagePanelOf(name), panel) << name;

  // Each name draws from its own keys.
  Preferences::SetInt("TrenMap10", 1);
  // Stored under the short name, so the two stars and the open stage 1 below can come from these
  // keys alone and not from those of the long name.
  Preferences::SetInt("TrenMap10EarnedStar", 2);
  KOV_MapSelector::FunMapName = scene_name::kFunTrainShort;
  KOV_MapSelector& selector = Start();
  EXPECT_TRUE(selector.Owner().Child(7).IsActiveSelf());
  EXPECT_EQ(StarsShown(Stage(selector, 7, 0)), 2);
  EXPECT_TRUE(IsOpen(Stage(selector, 7, 1), 2));
}

TEST_F(FunMapMenu, AStageIsPlayedThroughTheLoadingScreenWithItsIndex) {
  // The loading scene has to be registered, as choosing a stage switches to it and the test then
  // finds it active.
  RegisterScene(scene_name::kLoading);
  KOV_MapSelector& selector = Start();
  selector.SetMapName(scene_name::kFunWood);
  // The index is handed on as it is, counted from 0. The map itself is not active yet: its name
  // waits in Loading::loaded_scene while the loading scene runs.
  selector.SetMapStage(3);
  RunFrames(2);
  EXPECT_EQ(FunGameManager::selected_mission_index, 3);
  EXPECT_EQ(Loading::loaded_scene, scene_name::kFunWood);
  EXPECT_EQ(Scenes::Active().Name(), scene_name::kLoading);
  EXPECT_EQ(KOV_MapSelector::FunMapName, scene_name::kFunWood);
}

TEST_F(FunMapMenu, APhoneTurnsTheGamepadOff) {
  for (const bool phone : {true, false}) {
    Restart({.device = {.isPhone = phone}});
    // Switched on after the restart, so that a value of false afterwards can be traced to the menu
    // starting on a phone.
    Qz::B::GameSettings().UseGamePad = true;
    Start();
    EXPECT_EQ(Qz::B::GameSettings().UseGamePad, !phone) << phone;
  }
  // Leaves the setting off, since the last round, without a phone, ends with it on.
  Qz::B::GameSettings().UseGamePad = false;
}

TEST_F(FunMapMenu, TheMissionChoiceIsKeptForTheMissionMaps) {
  KOV_MapSelector& selector = Start();
  selector.SetMissionFreeMode(true);
  selector.SetMissionMapIndex(2);
  EXPECT_TRUE(MissonLevelSelector::isFreeMode);
  // Choosing a level also ends free mode. The level's name then joins map and level, 2 and 1, into
  // the key that the mission menu reads.
  selector.SetMissionLevelIndex(1);
  EXPECT_FALSE(MissonLevelSelector::isFreeMode);
  EXPECT_EQ(MissonLevelSelector::GetLevelName(), "LvlMis_2_1");
}

// Builds five maps with three levels each, and a row of play buttons whose order must match the
// maps, because both are addressed by map index.
class MissionMapMenu : public EngineTest {
 protected:
  KOV_MissionMapSelector& Start() {
    Object& root = Build("MissionMenu", [](Object& owner) {
      auto& selector = owner.Add<KOV_MissionMapSelector>();
      for (int map = 0; map < kMaps; ++map) {
        Object& entry = AddWidget(owner, fmt::format("Map{}", map)).Owner();
        Object& levels = AddList(entry);
        // The parts differ from the fun maps' buttons: 1 is the lock and 2 the tick, which starts
        // hidden so that a tick found later was set by the menu.
        for (int level = 0; level < kLevels; ++level) AddChoice(levels, level, 1, 3).Child(2).SetActive(false);
        selector.MissionMaps.push_back(entry);
      }
      Object& play = AddWidget(owner, "PlayButtons").Owner();
      for (int map = 0; map < kMaps; ++map) {
        Object& button = AddWidget(play, fmt::format("PlayMap{}", map)).Owner();
        AddWidget(button, "Lock");
        // Maps 0 and 1 are open as built; the other three wait for a bundle.
        button.Add<Button>().interactable = map < 2;
        button.Child(0).SetActive(map >= 2);
      }
      selector.PlayButtons = play;
    });
    RunFrames(1);
    return *root.Get<KOV_MissionMapSelector>();
  }

  static Object& Level(KOV_MissionMapSelector& selector, int map, int level) {
    return selector.MissionMaps[size_t(map)]->Child(0).Child(0).Child(0).Child(level);
  }
};

// Unlike on the fun maps, each passed level opens the next by itself, without regard to the levels
// before it. On map 3 a pass of level 1 ticks it and opens level 2, although level 1 stays locked
// because level 0 was not passed.
TEST_F(MissionMapMenu, PassedLevelsAreTickedAndOpenTheNextOnEveryMap) {
  // Map 0's last level is passed, map 1's first; map 3's second without its first.
  for (const char* key : {"LvlMis_0_0", "LvlMis_0_1", "LvlMis_0_2", "LvlMis_1_0", "LvlMis_3_1"})
    Preferences::SetInt(key, 1);
  KOV_MissionMapSelector& selector = Start();
  // Rows are maps and columns are levels. Row 0 has all three passed, and its last pass opens
  // nothing further, neither on its own map nor on the next.
  const bool kTicked[kMaps][kLevels] = {{1, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}};
  const bool kOpen[kMaps][kLevels] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 0}};
  for (int map = 0; map < kMaps; ++map)
    for (int level = 0; level < kLevels; ++level) {
      Object& button = Level(selector, map, level);
      EXPECT_EQ(button.Child(2).IsActiveSelf(), kTicked[map][level]) << map << level;
      EXPECT_EQ(IsOpen(button, 1), kOpen[map][level]) << map << level;
    }
}

// The standard bundle opens map 2 and the deluxe one maps 3 and 4. Neither includes the other, so
// deluxe alone leaves map 2 locked.
TEST_F(MissionMapMenu, TheBundlesOpenTheirMaps) {
  struct Case {
    bool standard, deluxe;
    bool open[kMaps];
  };
  const Case kCases[] = {
      {false, false, {1, 1, 0, 0, 0}},
      {true, false, {1, 1, 1, 0, 0}},
      {false, true, {1, 1, 0, 1, 1}},
      {true, true, {1, 1, 1, 1, 1}},
  };
  for (const Case& bundles : kCases) {
    // Both keys are written in each round, as the values of the round before are still stored.
    Preferences::SetInt("StundartEdition", bundles.standard);
    Preferences::SetInt("DeluxeEdition", bundles.deluxe);
    KOV_MissionMapSelector& selector = Start();
    for (int map = 0; map < kMaps; ++map)
      EXPECT_EQ(IsOpen(selector.PlayButtons->Child(map), 0), bundles.open[map])
          << bundles.standard << bundles.deluxe << map;
    // Takes this round's menu away so that the next one reads the bundles afresh from buttons
    // built locked.
    selector.Owner().Destroy();
    RunFrames(1);
  }
}

TEST_F(MissionMapMenu, ABundleBoughtMeanwhileOpensItsMapWhenTheMenuIsShownAgain) {
  KOV_MissionMapSelector& selector = Start();
  selector.Owner().SetActive(false);
  Preferences::SetInt("DeluxeEdition", 1);
  // Storing the purchase does not touch the buttons by itself; they are redrawn when the menu's
  // object is switched on again, so a purchase made while it is open needs the same refresh.
  EXPECT_FALSE(IsOpen(selector.PlayButtons->Child(3), 0));
  selector.Owner().SetActive(true);
  EXPECT_TRUE(IsOpen(selector.PlayButtons->Child(3), 0) && IsOpen(selector.PlayButtons->Child(4), 0));
  EXPECT_FALSE(IsOpen(selector.PlayButtons->Child(2), 0));
}

}  // namespace
