/*
 * Checks the rules by which level rewards, missions, deliveries and haul steps count as done.
 * Progress is kept as integers in Preferences, which the tests write directly to stand for play. A
 * drop-off point reads one count for each cargo type, under its slot name followed by the type,
 * such as "HouseLog", and sets the bare slot name to 1 when nothing is lacking. Mission scripts
 * take their end and their steps from such points, so counts must be stored before a point is
 * built or be read again with SetProperties. The checklist test stands apart and looks only at
 * what the rows show.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/hud/checklist.h"
#include "game/missions/mission_config.h"
#include "game/missions/mission_controller.h"
#include "game/missions/phone/level_rewards.h"
#include "game/missions/steps/haul_missions.h"
#include "game/missions/steps/mission_step.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

using MissionRulesTest = EngineTest;

TEST_F(MissionRulesTest, LevelRowsArePassedOnLeavingTheirLevelAndPayEachCellOnce) {
  struct Case {
    int level, row;
    bool passed;
  };
  // Row 0 is passed from level 1, but the later rows tried here need their number plus two: row 1
  // is still open at level 2 and passed at 3, and row 29 turns at 31. A negative level passes
  // nothing.
  const Case cases[] = {{0, 0, false}, {1, 0, true},    {1, 1, false},  {2, 1, false},
                        {3, 1, true},  {30, 29, false}, {31, 29, true}, {-4, 0, false}};
  for (const Case& each : cases) {
    Preferences::SetInt("PlayerLevel", each.level);
    EXPECT_EQ(level_row::IsPassed(each.row), each.passed) << each.level << " " << each.row;
  }
  Preferences::SetInt("PlayerLevel", 3);
  EXPECT_FALSE(level_row::Claim(2, level_row::kFree));  // Not passed yet.
  EXPECT_TRUE(level_row::Claim(1, level_row::kFree));
  EXPECT_FALSE(level_row::Claim(1, level_row::kFree));
  // Each column of a row is claimed by itself, so the free claim above does not use up this one.
  // The keys below show why: the column's name is added to the row's key, and an unclaimed column
  // has no key.
  EXPECT_TRUE(level_row::Claim(1, level_row::kEliteTeam));
  EXPECT_EQ(Preferences::GetInt("Level1H"), 1);
  EXPECT_EQ(Preferences::GetInt("Level1HEliteTeam"), 1);
  EXPECT_FALSE(Preferences::Has("Level1HMembership"));
  // The prize depends on the column as well as the row: row 26 gives different things in two
  // columns.
  EXPECT_EQ(PhoneLvlSystem::PrizeOf(26, level_row::kEliteTeam), PhoneLvlSystem::kRepairKits);
  EXPECT_EQ(PhoneLvlSystem::PrizeOf(26, level_row::kMembership), PhoneLvlSystem::kGiftBox);
  EXPECT_EQ(PhoneLvlSystem::PrizeOf(4, level_row::kFree), PhoneLvlSystem::kGiftBox);
}

/// Counts its ends.
class CountedScript : public KOV_Gorev_Sistem::KOV_GorevSistem {
 public:
  int ends = 0;
  // Only counts, without calling the base method, so the tally shows how often the base class asks
  // for an end.
  void GorevBitti() override { ++ends; }
};

TEST_F(MissionRulesTest, AScriptEndsOnceForItsOwnMissionHoweverOftenItRan) {
  CountedScript* scripts[2] = {};
  TakeController* points[2] = {};
  for (int i = 0; i < 2; ++i) {
    Object& root = Build(fmt::format("Mission{}", i), [&](Object& object) {
      scripts[i] = &object.Add<CountedScript>();
      points[i] = &object.AddChild("DropOff").Add<TakeController>();
      // Each mission has its own slot, so the log counts are kept apart under "Slot0Log" and
      // "Slot1Log".
      points[i]->info = {fmt::format("Slot{}", i), {{.type = QuestType::Log, .required = 5}}};
      scripts[i]->_takeControllers = {*points[i]};
    });
    // Both missions start switched off, so that the test decides when each one runs.
    root.SetActive(false);
  }
  Object& first = scripts[0]->Owner();
  // The first mission runs three times with nothing delivered, so any end it records later could
  // only come from the other mission's.
  for (int run = 0; run < 3; ++run) {
    first.SetActive(true);
    first.SetActive(false);
  }
  // The second mission ends while the first, long stopped, still listens.
  Preferences::SetInt("Slot1Log", 5);
  scripts[1]->Owner().SetActive(true);
  RunFrames(1);
  EXPECT_EQ(scripts[0]->ends, 0);
  EXPECT_EQ(scripts[1]->ends, 1);
  EXPECT_EQ(Preferences::GetInt("Slot1"), 1);
  // The shared end signal is raised once more by hand; a script that has already ended must not
  // count it again.
  Common::OnGorevBitti.Raise();
  EXPECT_EQ(scripts[1]->ends, 1);
  EXPECT_EQ(KOV_Gorev_Sistem::KOV_GorevSistem::istenenSayisi, 0);
}

TEST_F(MissionRulesTest, ADropOffPointReadsItsCountsBackAndKnowsWhatItLacks) {
  Preferences::SetInt("HouseLog", 12);
  Preferences::SetInt("HouseStone", 99);  // More than the game ever stores: a spoilt save, which delivered nothing.
  TakeController& point =
      *Build("DropOff", [](Object& object) {
         object.Add<TakeController>().info = {
             "House", {{.type = QuestType::Log, .required = 15}, {.type = QuestType::Stone, .required = 5}}};
       }).Get<TakeController>();
  // With a type given, the answer is whether that cargo is still wanted. Iron is not on the list,
  // so it is refused.
  EXPECT_TRUE(point.GetRequiredElement(QuestType::Log));
  EXPECT_TRUE(point.GetRequiredElement(QuestType::Stone));
  EXPECT_FALSE(point.GetRequiredElement(QuestType::Iron));
  // Without a type, the first entry still short is returned: logs, at 12 of 15.
  EXPECT_EQ(point.GetRequiredElement().type, QuestType::Log);
  EXPECT_EQ(point.GetRequiredElement().currentStack, 12);
  EXPECT_FALSE(point.RequiredElemtPassed());
  // The slot itself is written only on completion, so a failed check must leave no key behind.
  EXPECT_FALSE(Preferences::Has("House"));

  Preferences::SetInt("HouseLog", 15);
  // The stored count is changed behind the point's back, so it has to be read again. Logs are now
  // complete and stone is next, its 99 still counting as nothing.
  point.SetProperties();
  EXPECT_EQ(point.GetRequiredElement().type, QuestType::Stone);
  EXPECT_FALSE(point.RequiredElemtPassed());
  Preferences::SetInt("HouseStone", 5);
  point.SetProperties();
  EXPECT_TRUE(point.RequiredElemtPassed());
  // With nothing lacking, the returned entry has the type None, which callers can test for.
  EXPECT_EQ(point.GetRequiredElement().type, QuestType::None);
  EXPECT_EQ(Preferences::GetInt("House"), 1);
}

TEST_F(MissionRulesTest, AHaulJobsStepsAreReadFromItsBedAndItsDropOffPoint) {
  Preferences::SetInt("QuarryStone", 10);
  HaulMission* script = nullptr;
  DenemeGorev* bed = nullptr;
  TakeController* point = nullptr;
  Build("Quarry", [&](Object& object) {
    script = &object.Add<DemirMadeniOlusturma>();
    point = &object.AddChild("DropOff").Add<TakeController>();
    point->info = {"Quarry", {{.type = QuestType::Stone, .required = 30}}};
    bed = &object.AddChild("CargoBed").Add<DenemeGorev>();
    script->_takeControllers = {*point};
    script->_denemeGorevs = {*bed};
  });
  struct Case {
    QuestType load;
    int count, delivered;
    bool loaded, done;
  };
  // The drop-off point wants 30 stone. Loaded needs wanted cargo in the bed; delivered looks at
  // the counter alone, so in the last row it holds although 15 stone are still aboard.
  const Case cases[] = {
      {QuestType::None, 0, 10, false, false},
      {QuestType::Stone, 15, 10, true, false},
      {QuestType::Log, 15, 10, false, false},   // Cargo that this drop-off point does not take.
      {QuestType::Stone, 15, 30, false, true},  // Nothing more is taken once the counter is met.
  };
  for (const Case& each : cases) {
    Preferences::SetInt("QuarryStone", each.delivered);
    point->SetProperties();
    bed->myQuestType = each.load;
    bed->loadCount = each.count;
    EXPECT_EQ(script->IsFinished(StepEnd::kLoaded), each.loaded) << NameOf(each.load) << " " << each.delivered;
    EXPECT_EQ(script->IsFinished(StepEnd::kDelivered), each.done) << each.delivered;
    // No car here tows the bed, and a step that nothing finishes never is.
    EXPECT_FALSE(script->IsFinished(StepEnd::kHitched));
    EXPECT_FALSE(script->IsFinished(StepEnd::kNone));
  }
}

TEST_F(MissionRulesTest, TheChecklistTicksACompleteRowAndResetsToNothing) {
  DeliveryItems& list = *Build("Checklist", [](Object& object) {
                           auto& checklist = object.Add<DeliveryItems>();
                           for (const char* name : {"Log", "Stone"}) {
                             Object& row = AddHidden(object, name);
                             checklist.items.push_back({name, row, AddPart<Text>(row), AddHidden(row, "Tick")});
                           }
                         }).Get<DeliveryItems>();
  // Only the stone row opens: "Hay" has no row, and the log row was not asked for.
  list.AddDeliveredItems({"Stone", "Hay"});
  EXPECT_FALSE(list.items[0].trans->IsActiveSelf());
  EXPECT_TRUE(list.items[1].trans->IsActiveSelf());
  // Required comes first, so this is 5 brought of 15 and earns no tick.
  list.SetDeliveredItemText("Stone", 15, 5);
  EXPECT_EQ(list.items[1].text->Value(), "15/5");
  EXPECT_FALSE(list.items[1]._tick->IsActiveSelf());
  list.SetDeliveredItemText("Stone", 15, 15);
  EXPECT_TRUE(list.items[1]._tick->IsActiveSelf());
  list.ResetDeliverdItems();
  EXPECT_FALSE(list.items[1].trans->IsActiveSelf());
  // The tick's own flag is checked because a hidden row would also hide a tick left switched on,
  // which would then show when the row is next opened.
  EXPECT_FALSE(list.items[1]._tick->IsActiveSelf());
  EXPECT_EQ(list.items[1].text->Value(), "0/0");
}

}  // namespace
