// The fun maps' point runs: the countdown, the time points, the stars for the points reached, the result and the
// boxes, and a stage that stays over once lost.
#include "game/missions/modes/fun_maps.h"

#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/progression/balances.h"
#include "game/progression/pickups.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// Prefix of the stored keys: with the stage's index it gives the pass, as in "FunTest0", and with
// "EarnedStar" after that the stars, as in "FunTest0EarnedStar".
constexpr char kKey[] = "FunTest";
constexpr int kPoints = 5;
constexpr int kUntimed = 0, kTimed = 1;  ///< The stages: the second has 1:00 and a 15 s time point at child 2.

// Plain pointers into the scene that Make builds; they own nothing, so they hold good just as long
// as that scene's objects do.
struct FunScene {
  FunGameManager* manager = nullptr;
  std::vector<std::vector<Object*>> points;  ///< By stage.
  std::vector<Pickup_Item*> boxes;           ///< Stage 0: a gift box and a chest.
  MissionHelper_Arrow* arrow = nullptr;
  Object* clock = nullptr;
  Text* percent = nullptr;
  Object* icons = nullptr;
};

// The container must already carry its FunMapPointContainer, which is dereferenced here unchecked.
// Points join its list in call order, so index i in the list, in the name and in FunScene::points
// is the same point, 20 units further along z each time.
Object& AddPoint(Object& container, int i, bool timePoint) {
  Object& point = container.AddChild(fmt::format("Point{}", i), {0, 0, 20.f * float(i)});
  FunGamePoint& reached = timePoint ? point.Add<ZamanPoint>() : point.Add<FunGamePoint>();
  if (timePoint) static_cast<ZamanPoint&>(reached).saniye = 15;
  container.Get<FunMapPointContainer>()->points.push_back(point);
  return point;
}

// Has to be called in stage order: the points go to a new entry at the end of run.points, while
// `stage` merely names the object. The container is left hidden, so a stage that shows later was
// shown by the manager. A `challenge_dakika` of 0 stands for no time limit.
FunGameManager::FunMission AddStage(Object& root, FunScene& run, int stage, bool timed) {
  Object& container = root.AddChild(fmt::format("Stage{}", stage));
  container.Add<FunMapPointContainer>();
  run.points.emplace_back();
  for (int i = 0; i < kPoints; ++i) run.points.back().push_back(&AddPoint(container, i, timed && i == 2));
  container.SetActive(false);
  return {.pointContainer = container, .challenge_dakika = timed ? 1 : 0};
}

class FunMaps : public EngineTest {
 protected:
  FunScene run;

  static FunScene Make(int stage) {
    // The choice is static and is made ahead of the build, so it is in place by the time the
    // manager starts.
    FunGameManager::selected_mission_index = stage;
    FunScene run;
    Build("FunMap", [&](Object& root) {
      run.arrow = &root.AddChild("Arrow").Add<MissionHelper_Arrow>();
      run.arrow->arrow = run.arrow->Owner().AddChild("Pointer");
      FunGameManager::FunMission untimed = AddStage(root, run, kUntimed, false);
      const FunGameManager::FunMission timed = AddStage(root, run, kTimed, true);
      Object& boxes = root.AddChild("HiddenBoxes");
      for (const PickupItemType type : {PickupItemType::GiftBox, PickupItemType::Chest}) {
        Object& box = boxes.AddChild("Box");
        auto& item = box.Add<Pickup_Item>();
        item.type = type;
        box.SetActive(false);
        run.boxes.push_back(&item);
        // The boxes belong to stage 0 alone. They are added before the missions are copied into
        // the manager below; a box pushed into this local afterwards would not reach it.
        untimed.pickup_items.push_back(item);
      }

      Object& ui = AddWidget(root, "Ui").Owner();
      auto& manager = ui.Add<FunGameManager>();
      manager.mapKey = kKey;
      manager._map_name = "Coast";
      manager.missions = {untimed, timed};
      run.clock = &AddWidget(ui, "Clock").Owner();
      manager.clock = run.clock;
      manager.ZamanText = AddPart<Text>(*run.clock);
      manager.GameOverUI = AddHidden(ui, "GameOver");
      Object& result = AddHidden(ui, "Result");
      manager.MissionCompletedUI = result;
      Object& starRow = AddWidget(result, "Stars").Owner();
      starRow.Add<Image>();
      // Three stars, hidden at first, so StarsShown counts the ones the manager has revealed.
      for (int k = 0; k < 3; ++k) AddHidden(starRow, "Star");
      // The title must follow the star row: the tests find it as child 1 of the result panel.
      AddPart<Text>(result, "Title").SetValue("STAGE");
      manager.Stars = starRow;
      Object& respect = AddWidget(result, "Respect").Owner();
      // The order matters: text 2 receives the map's name and text 3 the completed share, and the
      // tests read both by index.
      for (int i = 0; i < 4; ++i) AddPart<Text>(respect);
      run.percent = respect.Child(3).Get<Text>();
      run.icons = &AddWidget(respect, "Icons").Owner();
      for (int i = 0; i < 3; ++i) AddHidden(*run.icons, "Icon");
      manager.Respect = respect;
      run.manager = &manager;
    });
    return run;
  }

  // Calling it again within a test builds a fresh scene and points `run` at it, while stored
  // preferences and balances carry over, which the replay test relies on.
  void Start(int stage) {
    run = Make(stage);
    RunFrames(1);
  }
  // Calls the point directly, so no car, collider or driving is involved and points can be reached
  // in whatever order a test wants.
  void Reach(int stage, int point) { run.points[size_t(stage)][size_t(point)]->Get<FunGamePoint>()->Reach(); }
  std::string Clock() const { return run.manager->ZamanText->Value(); }
  bool Shown(Object* object) const { return object->IsActiveSelf(); }
  int StarsShown() const {
    int shown = 0;
    for (int k = 0; k < 3; ++k) shown += Shown(&run.manager->Stars->Child(k));
    return shown;
  }
};

// More than half of the points earns three stars: 3 of 5 does, while 2 of 4 and 3 of 6, exactly
// half, do not. Below that line an untimed stage gives one star and a timed one two, even for 0 of
// 4. Each star counts 33 percent, so full marks read 99 and not 100.
TEST(FunMapRules, StarsForThePointsReachedAndTheShareSaidCompleted) {
  struct Case {
    int reached, points;
    bool timed;
    int stars;
  };
  const Case cases[] = {{5, 5, false, 3}, {3, 5, false, 3}, {2, 5, false, 1}, {3, 4, false, 3},
                        {2, 4, false, 1}, {3, 6, false, 1}, {4, 6, false, 3}, {1, 1, false, 3},
                        {5, 5, true, 3},  {3, 5, true, 3},  {2, 5, true, 2},  {0, 4, true, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(FunGameManager::StarsFor(c.reached, c.points, c.timed), c.stars)
        << c.reached << " of " << c.points << (c.timed ? " timed" : "");
  }
  EXPECT_EQ(FunGameManager::PercentFor(1), 33);
  EXPECT_EQ(FunGameManager::PercentFor(2), 66);
  EXPECT_EQ(FunGameManager::PercentFor(3), 99);
  // Seconds are written without a leading zero, and 60 is a legal value for them, so a full minute
  // can read "0:60".
  EXPECT_EQ(FunGameManager::CountdownText(1, 5), "1:5");
  EXPECT_EQ(FunGameManager::CountdownText(0, 60), "0:60");
}

TEST_F(FunMaps, AStageWithoutALimitHidesTheClockAndNeverEnds) {
  Start(kUntimed);
  EXPECT_FALSE(Shown(run.clock));
  EXPECT_TRUE(Shown(run.manager->mission.pointContainer.Get()));
  // The arrow starts on point 1, not on point 0, and reaching point 0 leaves it there.
  EXPECT_EQ(run.arrow->target().Get(), run.points[kUntimed][1]);
  RunSeconds(400.f);
  EXPECT_FALSE(Shown(run.manager->GameOverUI.Get()));
  EXPECT_FALSE(run.manager->IsOver());
}

// The clock ticks once a second, and the half second added first keeps each check clear of a tick.
// After 60.5 s it has ticked 60 times and reads 0:0 with the stage still running; the 61st tick,
// passed by 61.5 s, ends it.
TEST_F(FunMaps, AMinuteShowsSixtySecondsThenCountsToNoughtAndTheNextTickEndsTheStage) {
  Start(kTimed);
  EXPECT_TRUE(Shown(run.clock));
  EXPECT_EQ(Clock(), "0:60");
  RunSeconds(1.5f);
  EXPECT_EQ(Clock(), "0:59");
  RunSeconds(59.f);
  EXPECT_EQ(Clock(), "0:0");
  EXPECT_FALSE(Shown(run.manager->GameOverUI.Get()));
  RunSeconds(1.f);
  EXPECT_TRUE(Shown(run.manager->GameOverUI.Get()));
  EXPECT_EQ(Clock(), "0:0");

  // Over is over: driving the whole chain afterwards wins nothing and changes nothing.
  for (int i = 0; i < kPoints; ++i) Reach(kTimed, i);
  RunSeconds(5.f);
  EXPECT_FALSE(Shown(run.manager->MissionCompletedUI.Get()));
  // The default of -1 tells a key that was never written from one stored as 0, so this proves that
  // the loss saved nothing.
  EXPECT_EQ(Preferences::GetInt(fmt::format("{}1", kKey), -1), -1);
  EXPECT_EQ(balance::kGiftBoxes.Get(), 0);
  EXPECT_EQ(Clock(), "0:0");
  // A finished run hides its points, so the last one still showing means that Reach was ignored.
  EXPECT_TRUE(Shown(run.points[kTimed][4]));
}

// Ten ticks leave 50 s, and 50 + 15 = 65 becomes 1:5. Points 0 and 1 are plain ones and add no
// time.
TEST_F(FunMaps, ATimePointAddsItsSecondsCarryingAMinute) {
  Start(kTimed);
  RunSeconds(10.5f);
  EXPECT_EQ(Clock(), "0:50");
  Reach(kTimed, 0);
  Reach(kTimed, 1);
  Reach(kTimed, 2);  // The 15 s point.
  EXPECT_EQ(Clock(), "1:5");
  RunSeconds(1.f);
  EXPECT_EQ(Clock(), "1:4");

  struct Case {
    int minutes, seconds, added;
    const char* shown;
  };
  // The carry happens above 60, not at it: 45 + 15 stays "0:60", while 46 + 15 = 61 turns into
  // "1:1".
  for (const Case& c : {Case{0, 45, 15, "0:60"}, Case{0, 46, 15, "1:1"}, Case{2, 0, 5, "2:5"}}) {
    run.manager->Dakika = c.minutes;
    run.manager->Saniye = c.seconds;
    run.manager->SetNewTime(c.added);
    EXPECT_EQ(Clock(), c.shown) << c.minutes << ":" << c.seconds << " + " << c.added;
  }
}

// Two of five points is under half, so the stage earns one star and reads 33 percent. Reaching the
// last point ends the run whatever was skipped, and the pass is stored apart from the stars.
TEST_F(FunMaps, SkippedPointsAreHiddenAtTheEndAndOnlyThePointsReachedEarnStars) {
  Start(kUntimed);
  Reach(kUntimed, 0);
  EXPECT_EQ(run.arrow->target().Get(), run.points[kUntimed][1]);
  Reach(kUntimed, 4);  // Straight to the last, past points 1 to 3.
  EXPECT_EQ(run.arrow->target().Get(), nullptr);
  for (int i = 0; i < kPoints; ++i) EXPECT_FALSE(Shown(run.points[kUntimed][size_t(i)])) << i;
  EXPECT_TRUE(Shown(run.manager->MissionCompletedUI.Get()));
  EXPECT_EQ(run.manager->acilacakYildizlar, 1);
  EXPECT_EQ(Preferences::GetInt(fmt::format("{}0EarnedStar", kKey)), 1);
  EXPECT_EQ(Preferences::GetInt(fmt::format("{}0", kKey)), 1);
  EXPECT_EQ(run.percent->Value(), "You have completed % 33 of the stage ");
  EXPECT_EQ(run.manager->Respect->Child(2).Get<Text>()->Value(), "Coast");
  // Stages are counted from 0 in the keys but from 1 on the panel, so stage 0 is titled "STAGE 1".
  EXPECT_EQ(run.manager->Stars->Parent()->Child(1).Get<Text>()->Value(), "STAGE 1");
}

// The times bracket each star: none at 2.2 s, one by 2.4 s, two by 2.7 s and all three by 4.7 s.
// The count itself is settled at once, when the last point is reached.
TEST_F(FunMaps, TheStarsPopInOneByOneAfterAPause) {
  Start(kUntimed);
  for (int i = 0; i < kPoints; ++i) Reach(kUntimed, i);
  EXPECT_EQ(run.manager->acilacakYildizlar, 3);
  EXPECT_EQ(run.percent->Value(), "You have completed % 99 of the stage ");
  RunSeconds(2.2f);
  EXPECT_EQ(StarsShown(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(StarsShown(), 1);
  RunSeconds(0.3f);
  EXPECT_EQ(StarsShown(), 2);
  RunSeconds(2.f);
  EXPECT_EQ(StarsShown(), 3);
}

TEST_F(FunMaps, EveryWinGivesAGiftBoxAndATakenBoxStaysTaken) {
  Start(kUntimed);
  EXPECT_TRUE(Shown(&run.boxes[0]->Owner()));
  EXPECT_TRUE(Shown(&run.boxes[1]->Owner()));
  // Writes the key by hand in place of a pickup, so the balance of gift boxes below comes from the
  // wins alone.
  Preferences::SetInt(run.boxes[1]->TakenKey(), 1);  // The chest, as its pickup marks it.
  for (int i = 0; i < kPoints; ++i) Reach(kUntimed, i);
  EXPECT_EQ(balance::kGiftBoxes.Get(), 1);

  Start(kUntimed);  // Played again: it pays again, and the chest is not back.
  EXPECT_TRUE(Shown(&run.boxes[0]->Owner()));
  EXPECT_FALSE(Shown(&run.boxes[1]->Owner()));
  for (int i = 0; i < kPoints; ++i) Reach(kUntimed, i);
  EXPECT_EQ(balance::kGiftBoxes.Get(), 2);
  EXPECT_FALSE(Shown(&run.icons->Child(0)));
  EXPECT_FALSE(Shown(&run.icons->Child(1)));
  EXPECT_TRUE(Shown(&run.icons->Child(2)));  // The chest's icon: found.
}

// Reaching all five points before the first tick turns 0:60 into 1:15. The countdown goes on
// behind the result: at 76.5 s it stands at 0:0 with no game over panel yet, and by 77.5 s the
// panel is up. The stored pass survives it.
TEST_F(FunMaps, AWonTimedStageKeepsCountingDownAndTheGameOverPanelShowsAsWell) {
  Start(kTimed);
  for (int i = 0; i < kPoints; ++i) Reach(kTimed, i);
  EXPECT_TRUE(Shown(run.manager->MissionCompletedUI.Get()));
  EXPECT_EQ(Preferences::GetInt(fmt::format("{}1EarnedStar", kKey)), 3);
  EXPECT_EQ(Clock(), "1:15");
  RunSeconds(76.5f);
  EXPECT_EQ(Clock(), "0:0");
  EXPECT_FALSE(Shown(run.manager->GameOverUI.Get()));
  RunSeconds(1.f);
  EXPECT_TRUE(Shown(run.manager->GameOverUI.Get()));
  EXPECT_EQ(Preferences::GetInt(fmt::format("{}1", kKey)), 1);
}

}  // namespace
