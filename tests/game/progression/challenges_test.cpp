#include "game/progression/challenges.h"

#include <fmt/format.h>

#include "engine/scene/search.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/progression/balances.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

constexpr int kSpeedEvent = 0, kHotelEvent = 7;

/// A challenge list of `count` speed challenges "C0", "C1", ... of 100 km/h, and the hotel's as `hotelAt`.
ChallengeManager& AddList(Scene& scene, int count, int hotelAt = -1) {
  Object& list = scene.Add("ChallengeManager");
  ChallengeManager& manager = list.Add<ChallengeManager>();
  for (int i = 0; i < count; ++i) {
    auto& challenge = list.AddChild(fmt::format("C{}", i)).Add<IntReachableChallenge>();
    challenge.title = challenge.saveSlot = fmt::format("C{}", i);
    challenge.Reward = 1000;
    challenge.TargetDelegateIndex = i == hotelAt ? kHotelEvent : kSpeedEvent;
    challenge.targetCount = i == hotelAt ? 0 : 100;
    manager.challengeDatas.push_back({challenge.title, challenge.TargetDelegateIndex, challenge});
  }
  return manager;
}

using ChallengeTest = EngineTest;

TEST_F(ChallengeTest, AGroupOpensOnlyOnceTheOneBeforeIsAllDone) {
  struct Case {
    const char* done;  ///< One letter an entry: x done.
    const char* open;  ///< x opened at the start.
  };
  const Case cases[] = {
      {"......", "xxx..."}, {"xxx...", "...xxx"}, {"xx....", "..x..."},
      {"x.x...", ".x...."}, {"xxxxx.", ".....x"}, {"xxxxxx", "......"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.done);
    Restart();
    for (int i = 0; i < 6; ++i) Preferences::SetInt(fmt::format("C{}", i), each.done[i] == 'x');
    ChallengeManager& manager = AddList(Scenes::Active(), 6);
    RunFrames(1);
    std::string open;
    for (const ChallengeManager::ChallengeDatas& entry : manager.challengeDatas) open += entry.isActive ? 'x' : '.';
    EXPECT_EQ(open, each.open);
    // Only the open ones hear their event: each pays once, and the next group waits for a later start.
    Common::OnSpeedChallenge.Raise(120);
    Common::OnSpeedChallenge.Raise(130);
    EXPECT_EQ(balance::kGold.Get(), 1000 * int(std::ranges::count(std::string(each.open), 'x')));
    RunFrames(1);
    for (const ChallengeManager::ChallengeDatas& entry : manager.challengeDatas)
      EXPECT_EQ(entry.isActive, each.open[&entry - manager.challengeDatas.data()] == 'x');
  }
}

TEST_F(ChallengeTest, TheHotelPaysOnceHoweverOftenItWasOpenedAndNotOnceDoneElsewhere) {
  RegisterScene("First", [](Scene& scene) { AddList(scene, 3, 1); });
  RegisterScene("Second", [](Scene& scene) { AddList(scene, 3, 1); });
  Scenes::Load("First");
  RunFrames(2);
  Scenes::Load("Second");
  RunFrames(2);
  // Its event outlives scenes: every opening binds it, the last scene's and any before.
  Challenge& hotel = *FindNamed("C1")->Get<Challenge>();
  ChallengeManager::BindDelegate(kHotelEvent, hotel, true);
  Common::OnDunmirHotelChallenge.Raise(0);
  EXPECT_EQ(Preferences::GetInt("C1"), 1);
  EXPECT_EQ(balance::kGold.Get(), 1000);
  Common::OnDunmirHotelChallenge.Raise(0);
  EXPECT_EQ(balance::kGold.Get(), 1000);

  // Written done in a scene without the list, it pays nothing where it is still open.
  Restart();
  RegisterScene("Second", [](Scene& scene) { AddList(scene, 3, 1); });
  Scenes::Load("Second");
  RunFrames(2);
  Preferences::SetInt("C1", 1);
  Common::OnDunmirHotelChallenge.Raise(0);
  EXPECT_EQ(balance::kGold.Get(), 0);
}

/// The challenge screen over seven rows "R0" to "R6", each three a group.
class ChallengeScreenTest : public EngineTest {
 protected:
  static constexpr int kRows = 7;

  void Open(const char* done) {
    Object& screen = AddHidden(NewObject("Screen"), "Challenges");
    auto& menu = screen.Add<ChallengeManagerMenu>();
    for (int k = 0; k < 3; ++k) {
      Object& summary = AddWidget(screen, fmt::format("VisualChallenges[{}]", k)).Owner();
      AddPart<Text>(summary, "Title").SetValue("untouched");
      AddHidden(summary, "Check");
      menu.VisualChallenges.push_back(summary);
    }
    for (int j = 0; j < kRows; ++j) {
      Object& row = AddWidget(screen, fmt::format("R{}", j)).Owner();
      AddWidget(row, "Icon");
      AddPart<Text>(row, "Title");
      AddHidden(row, "Done");
      AddPart<Text>(AddWidget(row, "Reward").Owner(), "Amount");
      menu.challenges.push_back({.Name = fmt::format("R{}", j), .saveSlot = fmt::format("R{}", j), .ButtonTrans = row});
      Preferences::SetInt(fmt::format("R{}", j), done[j] == 'x');
    }
    screen.SetActive(true);
    RunFrames(1);
  }

  static std::string Summary(int k) {
    const Ref<Object> row = FindNamed(fmt::format("VisualChallenges[{}]", k));
    return row->Child(0).Get<Text>()->Value() + (row->Child(1).IsActiveSelf() ? "+" : "");
  }
};

TEST_F(ChallengeScreenTest, SummarisesTheFirstGroupNotAllDoneThatARowFollows) {
  struct Case {
    const char* done;
    std::array<const char*, 3> summary;  ///< "+" after a row that is done.
  };
  const Case cases[] = {
      {".......", {"R0", "R1", "R2"}},
      {"xx.....", {"R0+", "R1+", "R2"}},
      {"xxx....", {"R3", "R4", "R5"}},
      {"xxxx.x.", {"R3+", "R4", "R5+"}},
      // The last group has no row after it, so it is never summarised.
      {"xxxxxx.", {"untouched", "untouched", "untouched"}},
      {".xxxxx.", {"R0", "R1+", "R2+"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.done);
    Restart();
    Open(each.done);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Summary(k), each.summary[size_t(k)]) << k;
  }
}

TEST_F(ChallengeScreenTest, ACountShowsWithinItsMaximum) {
  struct Case {
    int stored, max;
    const char* title;
  };
  const Case cases[] = {{12, 10, "R (10/10)"}, {3, 10, "R (3/10)"}, {-4, 10, "R (0/10)"}, {5, 0, "R"}};
  for (const Case& each : cases) {
    Preferences::SetInt("RCount", each.stored);
    EXPECT_EQ(ChallengeManagerMenu::TitleOf({.Name = "R", .countSlot = "RCount", .maxValue = each.max}), each.title);
  }
}

}  // namespace
