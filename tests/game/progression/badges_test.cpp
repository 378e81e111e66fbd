/*
 * Raises the badge events that fences and gates would raise, and checks the streak, the slowed
 * time and what is saved; then checks that the score table gives back the time scale and the sound
 * it took. Hit sends a badge kind over the common event, and the manager answers through its
 * hidden widgets, its counters and the preferences. Both fixtures create a time scaler, since the
 * slowdowns are judged by the global time scale. The cases in a loop share one manager or table,
 * so each must leave it at rest for the next.
 */
#include "game/progression/badges.h"

#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/time_scaler.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class BadgeTest : public EngineTest {
 protected:
  BadgeTest() {
    NewObject("TimeScaler").Add<KOV_TimeScaler>();
    Object& hud = NewObject("Hud");
    Build("Badges", [&](Object& root) {
      auto& badges = root.Add<BedgeManager>();
      badges.Rampage = AddHidden(hud, "Rampage");
      badges._text = AddPart<Text>(*badges.Rampage);
      badges.Bedge = AddHidden(hud, "Bedge");
      badges.LikeAnEagle = AddHidden(hud, "LikeAnEagle");
      manager = badges;
    });
    RunFrames(1);
  }

  // Goes through the event rather than calling the manager, so the manager's subscription is
  // tested as well.
  void Hit(int kind) { Common::OnBedgeTriggered.Raise(kind); }

  Ref<BedgeManager> manager;
};

TEST_F(BadgeTest, AStreakOfFencesShowsFromTheThirdAndEarnsAtTheSeventh) {
  struct Case {
    std::vector<float> gaps;  ///< Seconds before each hit.
    bool shown;
    const char* text;
    bool earned;
  };
  // The text is a tenth of the streak, so the third hit reads 0.3x. The last case has eight hits,
  // but the 4.5 s gap ends the streak at six and the two after it are too few to show.
  const Case cases[] = {
      {{0, 1}, false, "", false},
      {{0, 1, 3.9f}, true, "0.3x", false},
      // 4 s after the last hit the streak is over.
      {{0, 1, 4.1f}, false, "", false},
      {{0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, true, "0.6x", false},
      {{0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, true, "0.7x", true},
      {{0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 4.5f, 0.5f}, false, "", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.gaps.size());
    // The badge is remembered both in the save and in the manager; both are cleared so that the
    // next case can earn it again.
    Preferences::SetInt(bedge_key::kRampage, 0);
    manager->RampageBedgeEarned = false;
    manager->_text->SetValue("");
    for (const float gap : each.gaps) {
      RunSeconds(gap);
      Hit(int(BedgeType::Rampage));
    }
    EXPECT_EQ(manager->Rampage->IsActiveSelf(), each.shown);
    if (each.shown) {
      EXPECT_EQ(manager->_text->Value(), each.text);
    }
    EXPECT_EQ(Preferences::GetInt(bedge_key::kRampage), int(each.earned));
    EXPECT_EQ(manager->Bedge->IsActiveSelf(), each.earned);
    // The streak ends by itself, shown or earned.
    RunSeconds(4.1f);
    // The count must be back at zero here, or the next case's first hit would carry this streak
    // on.
    EXPECT_EQ(manager->_rampageTime, 0);
    EXPECT_FALSE(manager->Rampage->IsActiveSelf() || manager->Bedge->IsActiveSelf());
  }
  // A fence ends the speed watch for the scene.
  EXPECT_TRUE(manager->RampageUpdating);
}

TEST_F(BadgeTest, TwoGatesSlowTimeTheThirdUsesTheScenesAirTimeUpAndTheFourthDoesNothing) {
  Tally challenge(Common::OnLikeAnEagleChallenge), counted(Common::OnSetFlyCount);
  const std::string usedUp = Scenes::Active().Name() + std::string(bedge_key::kFlyCount);
  struct Gate {
    bool slowed;
    int flyCount, sideTable, usedUp;
  };
  // The third gate is still counted but no longer slows time, and it marks the scene as used up;
  // the fourth leaves the counts at 3.
  const Gate gates[] = {{true, 1, 1, 0}, {true, 2, 2, 0}, {false, 3, 3, 1}, {false, 3, 3, 1}};
  for (const Gate& gate : gates) {
    SCOPED_TRACE(&gate - gates);
    RunSeconds(5);  // Time is back to normal after each.
    ASSERT_FLOAT_EQ(Time::Scale(), 1.f);
    Hit(int(BedgeType::LikeAnEagle));
    RunFrames(1);
    EXPECT_EQ(Time::Scale() < 1.f, gate.slowed);
    EXPECT_EQ(manager->FlyCount, gate.flyCount);
    EXPECT_EQ(counted.count, gate.sideTable);
    EXPECT_EQ(Preferences::GetInt(usedUp), gate.usedUp);
  }
  // Earned at the first gate of the save, and only then does the challenge hear of it.
  EXPECT_EQ(Preferences::GetInt(bedge_key::kLikeAnEagle), 1);
  // Four gates, one raise: the badge was already saved from the second gate on.
  EXPECT_EQ(challenge.count, 1);
}

class ScoreTableTest : public EngineTest {
 protected:
  ScoreTableTest() { NewObject("TimeScaler").Add<KOV_TimeScaler>(); }

  // Created hidden, so it takes no time or sound until a case activates it.
  ScoreTable& table = AddHidden(NewObject("Hud"), "ScoreTable").Add<ScoreTable>();
};

TEST_F(ScoreTableTest, GivesTimeAndSoundBackHoweverItIsHidden) {
  struct Case {
    bool pausedBefore;
    float hiddenAfter;  ///< Real seconds; 0 lets it hide itself.
  };
  // The cases that start with paused sound show that the earlier state comes back, not simply that
  // the sound is switched on.
  const Case cases[] = {{false, 0.f}, {false, 1.f}, {false, 5.f}, {true, 1.f}, {true, 0.f}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.hiddenAfter);
    Audio::SetPaused(each.pausedBefore);
    table.Owner().SetActive(true);
    RunFrames(1);
    EXPECT_LT(Time::Scale(), 0.1f);
    EXPECT_TRUE(Audio::IsPaused());
    if (each.hiddenAfter > 0.f) {
      RunSeconds(each.hiddenAfter);
      ASSERT_TRUE(table.Owner().IsActiveSelf());
      table.Owner().SetActive(false);
    } else {
      // About 10 s after the background reaches the top, whatever the time scale.
      EXPECT_FALSE(RunUntil([&] { return !table.Owner().IsActiveSelf(); }, 12.f));
      EXPECT_TRUE(RunUntil([&] { return !table.Owner().IsActiveSelf(); }, 2.f));
    }
    EXPECT_EQ(Audio::IsPaused(), each.pausedBefore);
    // Sound is back as soon as the table hides; time gets 2 s to return to normal.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.f);
  }
}

}  // namespace
