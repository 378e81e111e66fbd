// The parkour map's levels from load to the next level, its score table and payout, and the level list.
#include "game/missions/modes/parkour_map.h"

#include <fmt/format.h>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/ui/scrolling.h"
#include "game/foundation/ui/selection_effects.h"
#include "game/missions/modes/mode_timer.h"
#include "game/missions/modes/parkour_level_select.h"
#include "game/missions/modes/parkour_score_table.h"
#include "game/progression/balances.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// Level indices run from 0 to 7. The tests below spell out the last index and its caption "08" by
// hand, so a change to this count has to be carried there too.
constexpr int kLevels = 8;

/// The result panel: the five rows of the table, the player's place and time, and the three reward lines.
ParkourScoreTable& AddScoreTable(Object& parent) {
  // The panel starts hidden, so a test that finds it active knows the finish turned it on.
  Object& panel = AddHidden(parent, "Result");
  auto& table = panel.Add<ParkourScoreTable>();
  Object& rows = AddWidget(panel, "Table").Owner();
  // The header takes child 0. The rows then sit at children 1 to 5, so a place can be used
  // directly as the child index: fifth place is Child(5).
  AddPart<Text>(rows, "Header");
  for (int r = 1; r <= 5; ++r) {
    Object& row = AddPart<Image>(rows, fmt::format("Row{}", r)).Owner();
    // The order of these cells fixes the indices the tests use: 1 is the name, 2 the car and 3 the
    // time.
    for (const char* cell : {"Place", "Name", "Car", "Time"}) AddPart<Text>(row, cell);
  }
  table.Table = rows;
  table.topPosText = AddPart<Text>(panel, "Place");
  table.topPosText2 = AddPart<Text>(panel, "Place2");
  table.topTimeText = AddPart<Text>(panel, "Time");
  table.topTimeText2 = AddPart<Text>(panel, "Time2");
  table.posText = AddPart<Text>(AddWidget(panel, "PlaceLine").Owner(), "Gold");
  table.flagText = AddPart<Text>(AddWidget(panel, "FlagLine").Owner(), "Gold");
  table.totalText = AddPart<Text>(AddWidget(panel, "TotalLine").Owner(), "Gold");
  return table;
}

/// A level of three checkpoints along x, its start at the origin and its finish past the last.
void RegisterLevels(int flags, Vec2 times) {
  for (int i = 0; i < kLevels; ++i) {
    const std::string name = fmt::format("Parkour_Tr1_{}", i);
    // Both lambdas capture by copy because the template is built only when a level is loaded, long
    // after this loop's name and the arguments are gone.
    Resources::Register<Template>(name, [name, flags, times] {
      return Template{name, [flags, times](Object& root) {
                        auto& level = root.Add<ParkourMapLevel>();
                        level._spawnPoint = root.AddChild("Spawn", {1, 0, 2});
                        level._finishPoint = root.AddChild("Finish", {40, 0, 5}, {0, 90, 0});
                        // Each flag is worth 150 gold in the payout, so 4 flags give 600 and 2
                        // give 300.
                        level._flagCount = flags;
                        // The range the rivals' times are drawn from: {30, 50} keeps each of them
                        // between 30 and 50 seconds.
                        level._minMaxTime = times;
                      }};
    });
  }
}

// Plain pointers into the loaded scene. They hold only until the next load, when FillParkourScene
// writes new ones.
struct ParkourScene {
  ParkourMapLevelManager* manager = nullptr;
  ParkourMapUI* ui = nullptr;
  ParkourScoreTable* table = nullptr;
  KOV_Timer* timer = nullptr;
};

/// The parkour map without land: its manager, gate, clock and result panel.
void FillParkourScene(Scene& scene, ParkourScene& made) {
  Object& root = scene.Add("Parkour");
  Object& gate = root.AddChild("FinishGate");
  Object& screen = AddWidget(root, "Screen").Owner();
  auto& ui = screen.Add<ParkourMapUI>();
  Object& clock = AddHidden(screen, "Clock");
  ui._timer = clock.Add<KOV_Timer>();
  ui._timer->TimerText = AddPart<Text>(clock);
  ui._scoreTable = AddScoreTable(screen);
  // The table's own panel serves as the completed screen, so showing the result also shows the
  // table.
  ui._parkourCompletedUI = ui._scoreTable->Owner();
  auto& manager = root.Add<ParkourMapLevelManager>();
  manager._finishGate = gate;
  manager._carEnterer = root.Add<ParkourMapEnterCar>();
  // Overwritten at every load of the scene, which is why a test can go on using its map after
  // NextLevel has reloaded it.
  made = {&manager, &ui, ui._scoreTable.Get(), ui._timer.Get()};
}

class ParkourMap : public EngineTest {
 protected:
  ParkourScene map;

  /// Scene 1 stands for the hub, and the parkour map is scene 2.
  void Open(int level, int flags = 0, Vec2 times = {30, 50}) {
    // Templates and scenes must be registered, and the level index set, before the load, because
    // the manager picks its level by that index when the scene starts.
    RegisterLevels(flags, times);
    RegisterScene("Intro");
    RegisterScene("Hub");
    // Capturing this is sound as the fixture outlives the scene. The builder runs again on each
    // load and refills map.
    RegisterScene("Parkour", [this](Scene& scene) { FillParkourScene(scene, map); });
    ParkourMapLevelManager::SetLevelIndex(level);
    Scenes::Load("Parkour");
    RunFrames(3);
  }

  /// The clock shows this time when the gate is crossed.
  void FinishAt(int seconds) {
    // The clock keeps minutes and seconds apart: 75 seconds become 1 and 15. They must be set
    // before ParkourFinished, since the result is taken from the clock.
    map.timer->Dakika = seconds / 60;
    map.timer->Saniye = seconds % 60;
    map.timer->StopTimer(false);
    // No car drives in these tests. The event stands for the last checkpoint and brings up the
    // gate, and the direct call below stands for crossing it.
    ParkourMapLevelManager::OnTrackPointsFinished.Raise();
    map.manager->ParkourFinished();
  }

  std::string Cell(int row, int cell) const { return map.table->Table->Child(row).Child(cell).Get<Text>()->Value(); }
};

TEST_F(ParkourMap, LoadsTheChosenLevelStartsTheClockAndShowsTheGateAtItsFinish) {
  Open(3);
  ASSERT_TRUE(map.manager->_parkour);
  // The level is a copy made from the template, which the engine marks by adding " (copy)" to the
  // name.
  EXPECT_EQ(map.manager->_parkour->Owner().Name(), "Parkour_Tr1_3 (copy)");
  EXPECT_FALSE(map.manager->_finishGate->IsActiveSelf());
  // The clock does not run at once: it is still after the first frames and counting 1.1 seconds
  // later, so the start delay lies in between.
  EXPECT_FALSE(map.timer->isUpdating);
  RunSeconds(1.1f);
  EXPECT_TRUE(map.timer->isUpdating);
  ParkourMapLevelManager::OnTrackPointsFinished.Raise();
  EXPECT_TRUE(map.manager->_finishGate->IsActiveSelf());
  // The gate is a single object of the scene, moved to the finish point of whichever level was
  // loaded, here {40, 0, 5} from RegisterLevels.
  EXPECT_TRUE(Near(map.manager->_finishGate->Position(), {40, 0, 5}));
}

TEST_F(ParkourMap, TheGateMarksTheLevelPassedAndShowsTheResult) {
  Open(2);
  // The key is the level's template name. The level list reads the same key to decide which level
  // to open next, so the two must stay equal.
  EXPECT_EQ(Preferences::GetInt("Parkour_Tr1_2", 0), 0);
  FinishAt(40);
  EXPECT_EQ(Preferences::GetInt("Parkour_Tr1_2"), 1);
  // FinishAt has just raised the event that shows the gate, so finding it hidden here proves that
  // crossing it put it away again.
  EXPECT_FALSE(map.manager->_finishGate->IsActiveSelf());
  EXPECT_TRUE(map.ui->_parkourCompletedUI->IsActiveSelf());
  EXPECT_FALSE(map.timer->Owner().IsActiveSelf());
  EXPECT_EQ(map.table->topTimeText->Value(), "00:40");
  EXPECT_EQ(map.table->topTimeText2->Value(), "00:40");
}

TEST_F(ParkourMap, NextLoadsTheFollowingLevelAndAfterTheLastTheHub) {
  Open(5);
  map.ui->NextLevel();
  map.ui->NextLevel();  // Two fingers at once skip nothing.
  RunSeconds(0.3f);
  EXPECT_EQ(ParkourMapLevelManager::LevelIndex(), 5) << "half a second passes first";
  // Together with the 0.3 seconds above this makes 0.8, past the half second. The index has then
  // grown by one, from 5 to 6, although NextLevel was called twice.
  RunSeconds(0.5f);
  EXPECT_EQ(ParkourMapLevelManager::LevelIndex(), 6);
  EXPECT_EQ(Scenes::Active().Name(), "Parkour");
  ASSERT_TRUE(map.manager->_parkour);
  EXPECT_EQ(map.manager->_parkour->Owner().Name(), "Parkour_Tr1_6 (copy)");

  // Only the index is moved to the last level; the one in the scene is still number 6. NextLevel
  // goes by the index, so it leads to the hub and leaves the index at 7.
  ParkourMapLevelManager::SetLevelIndex(7);
  map.ui->NextLevel();
  RunSeconds(1.f);
  EXPECT_EQ(Scenes::Active().Name(), "Hub");
  EXPECT_EQ(ParkourMapLevelManager::LevelIndex(), 7);
}

// The score table

struct FinishRun {
  // The run itself; the fields after it are what the table must show and pay for it.
  int seconds, flags;
  int place;
  const char *placeGold, *flagGold, *total;
  // The sum of both amounts as a number, while the three above are the texts on the panel: 900 and
  // 600 give "1.500" and 1500.
  int paid;
};

class ScoreTable : public ParkourMap, public testing::WithParamInterface<FinishRun> {};

TEST_P(ScoreTable, PlacesThePlayerAmongTheRivalsAndPaysForThePlaceAndTheFlags) {
  const FinishRun run = GetParam();
  // Starting from 100 rather than zero shows that the payout is added to the balance and does not
  // replace it.
  balance::kGold.Set(100);
  Preferences::SetString("UserName", "Ayla");
  Open(0, run.flags, {30, 50});
  FinishAt(run.seconds);
  EXPECT_EQ(map.table->topPosText->Value(), std::to_string(run.place));
  EXPECT_EQ(map.table->topPosText2->Value(), std::to_string(run.place));
  EXPECT_EQ(map.table->posText->Value(), run.placeGold);
  EXPECT_EQ(map.table->flagText->Value(), run.flagGold);
  EXPECT_EQ(map.table->totalText->Value(), run.total);
  EXPECT_EQ(balance::kGold.Get(), 100 + run.paid);
  // The player's row: their name, the selected car and the time, in black on white.
  const Object& row = map.table->Table->Child(run.place);
  EXPECT_EQ(Cell(run.place, 1), "Ayla");
  EXPECT_EQ(Cell(run.place, 3), ParkourTimeText(float(run.seconds)));
  EXPECT_EQ(row.Get<Image>()->colour, (Colour{1, 1, 1, 1}));
  for (int cell = 0; cell < 4; ++cell) EXPECT_EQ(row.Child(cell).Get<Text>()->colour, (Colour{0, 0, 0, 1})) << cell;
  // The rivals' times lie in the range, fastest first.
  for (int r = 1; r <= 5; ++r) {
    // The last row has no slower neighbour, so it is compared with a huge number and Time is not
    // read past its fifth entry.
    EXPECT_LE(map.table->Time[size_t(r - 1)], r < 5 ? map.table->Time[size_t(r)] : 1e9f);
    // The player's own time is left out because it may lie outside the range, as 12 and 75 do.
    if (r != run.place) {
      EXPECT_GE(map.table->Time[size_t(r - 1)], 30.f);
      EXPECT_LE(map.table->Time[size_t(r - 1)], 50.f);
      EXPECT_NE(Cell(r, 1), "Ayla");
    }
  }
}

// All three times lie outside 30 to 50, so the place is certain whatever the rivals draw. First
// place pays 900 and fifth 180; with two flags at 150 each, the slow run gets 180 + 300 = 480.
INSTANTIATE_TEST_SUITE_P(Runs, ScoreTable,
                         testing::Values(FinishRun{12, 4, 1, "900", "600", "1.500", 1500},  // faster than every rival
                                         FinishRun{75, 2, 5, "180", "300", "480", 480},     // slower than every rival
                                         FinishRun{80, 0, 5, "180", "00", "180", 180}));    // no flags

TEST(GroupedAmount, GroupsByThreeWithAtLeastTwoDigits) {
  // Dots separate the thousands and a single digit gets a leading zero, which is why a run without
  // flags shows "00" on its line.
  const std::pair<int, const char*> cases[] = {
      {0, "00"}, {5, "05"}, {180, "180"}, {1500, "1.500"}, {1234567, "1.234.567"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(GroupedAmount(amount), text) << amount;
}

TEST_F(ParkourMap, ASecondFinishInTheSceneChangesNothingAndPaysNothing) {
  balance::kGold.Set(0);
  Open(0, 1);
  FinishAt(10);
  const int paid = int(balance::kGold.Get());
  // Ten seconds beat every rival, so this is 900 for first place and 150 for the one flag.
  EXPECT_EQ(paid, 900 + 150);
  const std::string stored = Preferences::GetString(ParkourLevelsPlayerData::kKey);
  // The screen and the table are each called directly, so each has to refuse a second finish by
  // itself. The table is handed another time, so an unchanged "00:10" shows it was ignored.
  map.ui->ParkourCompleted(*map.manager->_parkour);
  map.table->ParkourFinish({1, 20}, *map.manager->_parkour);
  EXPECT_EQ(balance::kGold.Get(), paid);
  EXPECT_EQ(map.table->topTimeText->Value(), "00:10");
  EXPECT_EQ(Preferences::GetString(ParkourLevelsPlayerData::kKey), stored);
}

TEST_F(ParkourMap, TheLatestRunIsStoredInItsLevelsRecordOrAppended) {
  // Records belong to levels by position: these two are for indices 0 and 1. Level index 2 has
  // none yet, so its run is added at the end.
  ParkourLevelsPlayerData::Save({{"Vaz", 20.f, 1}, {"Nada", 33.f, 2}});
  Open(2);
  FinishAt(61);
  std::vector<ParkourLevelsPlayerData> stored = ParkourLevelsPlayerData::Load();
  ASSERT_EQ(stored.size(), 3u) << "appended as the third record";
  EXPECT_FLOAT_EQ(stored[2].BestTime, 61.f);
  EXPECT_EQ(stored[2].BestPosition, 5);
  // CarName counts from 0, so fifth place is entry 4. The car stored is the one shown in the
  // player's row.
  EXPECT_EQ(stored[2].PlayerVehicle, map.table->CarName[4]);
  EXPECT_EQ(stored[0].PlayerVehicle, "Vaz");

  // A slower run of the first level replaces its better result.
  ParkourMapLevelManager::SetLevelIndex(0);
  // The scene has to be loaded again, since one scene accepts only a single finish.
  Scenes::Load("Parkour");
  RunFrames(3);
  FinishAt(70);
  stored = ParkourLevelsPlayerData::Load();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_FLOAT_EQ(stored[0].BestTime, 70.f);
  EXPECT_EQ(stored[0].BestPosition, 5);
}

// The level list

struct LevelList {
  ParkourModeLevelSelect* list = nullptr;
  Button* play = nullptr;
  Object* info = nullptr;
};

class ParkourLevels : public EngineTest {
 protected:
  LevelList Make() {
    LevelList made;
    // The builder runs inside Build, so it may fill the local made by reference before it is
    // returned.
    Build("Levels", [&made](Object& root) {
      auto& scroll = AddPart<ScrollView>(root, "Scroll");
      Object& content = AddWidget(scroll.Owner(), "Content").Owner();
      scroll.content = content.Get<Widget>();
      for (int i = 0; i < kLevels; ++i) {
        Object& level = AddPart<Button>(content, fmt::format("ParkourLevel{}", i)).Owner();
        // The list finds these parts by child index through kNumberChild and kLockChild, so their
        // order here, with the lock last, must match those constants.
        for (const char* part : {"Face", "Caption", "Number"}) AddPart<Text>(level, part);
        AddWidget(level, "Lock");
      }
      auto& list = root.Add<ParkourModeLevelSelect>();
      list._content = content;
      list._scaleEffect = content.Add<ScaleEffectControl>();
      list._scollFocus = root.Add<ScrollViewFocus>();
      list._scollFocus->scrollRect = scroll;
      list._PlayButton = AddPart<Button>(root, "Play");
      list._levelInfoTr = AddWidget(root, "Info");
      AddPart<Text>(list._levelInfoTr->Owner(), "Text");
      made = {&list, list._PlayButton.Get(), &list._levelInfoTr->Owner()};
    });
    return made;
  }

  static bool Locked(const LevelList& made, int level) {
    return made.list->_content->Child(level).Child(ParkourModeLevelSelect::kLockChild).IsActiveSelf();
  }
  static std::string Number(const LevelList& made, int level) {
    return made.list->_content->Child(level).Child(ParkourModeLevelSelect::kNumberChild).Get<Text>()->Value();
  }
};

TEST_F(ParkourLevels, AFreshSaveOpensTheFirstLevelAloneWithNoResult) {
  // A leftover choice of level 4, which is still locked, so that ending at 0 can only be the
  // list's own doing.
  ParkourMapLevelManager::SetLevelIndex(4);
  const LevelList made = Make();
  RunSeconds(1.f);
  EXPECT_EQ(made.list->currentActiveLevel, 0);
  EXPECT_EQ(ParkourMapLevelManager::LevelIndex(), 0);
  EXPECT_FALSE(Locked(made, 0));
  for (int i = 1; i < kLevels; ++i) EXPECT_TRUE(Locked(made, i)) << i;
  EXPECT_EQ(Number(made, 0), "01");
  EXPECT_EQ(Number(made, 7), "08");
  EXPECT_TRUE(made.play->interactable);
  EXPECT_FALSE(made.info->IsActiveSelf());
}

TEST_F(ParkourLevels, APassedLevelOpensTheNextWhichIsChosenAndALockedOneCannotBePlayed) {
  // The mark a finished run leaves for level 0; it alone unlocks level 1.
  Preferences::SetInt("Parkour_Tr1_0", 1);
  const LevelList made = Make();
  RunFrames(2);
  EXPECT_EQ(made.list->currentActiveLevel, 1);
  EXPECT_EQ(ParkourMapLevelManager::LevelIndex(), 1);
  EXPECT_FALSE(Locked(made, 1));
  EXPECT_TRUE(Locked(made, 2));
  // Tapping a locked level keeps the old choice, index 1, but switches the play button off, so the
  // locked level cannot be started. Tapping an open one below turns it on again.
  made.list->_content->Child(2).Get<Button>()->clicked.Raise();
  EXPECT_EQ(ParkourMapLevelManager::LevelIndex(), 1);
  EXPECT_FALSE(made.play->interactable);
  made.list->_content->Child(0).Get<Button>()->clicked.Raise();
  EXPECT_EQ(ParkourMapLevelManager::LevelIndex(), 0);
  EXPECT_TRUE(made.play->interactable);
}

TEST_F(ParkourLevels, TheInfoBarShowsTheStoredTimeAndPlaceOfTheChosenLevel) {
  // The only record, at position 0, belongs to the first level, which is shown as "LEVEL 1". Its
  // 75.4 seconds read as 01:15.
  ParkourLevelsPlayerData::Save({{"Rover", 75.4f, 2}});
  const LevelList made = Make();
  RunSeconds(1.5f);
  ASSERT_TRUE(made.info->IsActiveSelf());
  EXPECT_EQ(made.info->Child(0).Get<Text>()->Value(), "LEVEL 1 | BEST TIME : 01:15\nLEVEL 1 | BEST POSITION : 2.nd");
  EXPECT_EQ(made.info->Get<Widget>()->SizeOffset(), (Vec2{800, 140}));
}

TEST_F(ParkourLevels, TheDevelopersEntryStoresAMadeUpResultForTheLevelBeforeTheChosenOne) {
  const LevelList made = Make();
  RunFrames(2);
  // Set after the list has made its own choice of 0. With index 1 chosen the entry goes to record
  // 0, so the second call finds a record there and the size stays 1.
  ParkourMapLevelManager::SetLevelIndex(1);
  made.list->SetParkoureLevelVisual();  // Empty: appended.
  made.list->SetParkoureLevelVisual();  // One record for level index 1: it is replaced.
  const std::vector<ParkourLevelsPlayerData> stored = ParkourLevelsPlayerData::Load();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].PlayerVehicle, "PATPAT");
  EXPECT_EQ(stored[0].BestPosition, 4);
}

}  // namespace
