// The claim needle's zones and what it pays, and the notices' panels.
#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "game/missions/hud/notices.h"
#include "game/progression/adverts.h"
#include "game/progression/balances.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class StoryB : public EngineTest {};

TEST_F(StoryB, TheNeedlePaysByItsZoneOnceAfterAnAdvertItsRewardWasEarnedFor) {
  struct Case {
    float x;
    int zone;
    int paid;
  };
  for (const Case& each :
       {Case{-181, 0, 250}, Case{-180, 1, 500}, Case{259, 1, 500}, Case{369, 2, 750}, Case{370, -1, 0}}) {
    EXPECT_EQ(ClaimFingetTrigger::ZoneAt(each.x), each.zone) << each.x;
    auto& claim = *Build("Claim", [](Object& panel) {
                     panel.Add<ClaimFingetTrigger>().finger = panel.AddChild("Finger").Add<Widget>();
                   }).Get<ClaimFingetTrigger>();
    claim.finger->SetAnchoredPosition({each.x, 0});
    int shown = 0;
    AdsManager::provider = [&](std::function<void()> onReward) {
      ++shown;
      onReward();
      return true;
    };
    const int before = balance::kGold.Get();
    claim.GetReward();
    claim.GetReward();  // A second tap pays nothing more.
    EXPECT_EQ(balance::kGold.Get() - before, each.paid) << each.x;
    EXPECT_EQ(shown, each.paid > 0 ? 1 : 0) << each.x;
  }
  // Closed before its reward: nothing is paid.
  AdsManager::provider = [](std::function<void()>) { return true; };
  auto& claim = *Build("Closed", [](Object& panel) {
                   panel.Add<ClaimFingetTrigger>().finger = panel.AddChild("Finger").Add<Widget>();
                 }).Get<ClaimFingetTrigger>();
  const int before = balance::kGold.Get();
  claim.GetReward();
  EXPECT_EQ(balance::kGold.Get(), before);
  AdsManager::provider = nullptr;
}

TEST_F(StoryB, ANoticeShowsOnlyItsPanelAndEveryLeaveHidesThemAll) {
  Object& loader = Build("LoaderNotice", [](Object&) {});
  Object& sand = Build("SandNotice", [](Object&) {});
  auto& manager = *Build("Notices", [&](Object& root) {
                     root.Add<TransportNotifyManager>()._transpotUIs = {loader, sand};
                   }).Get<TransportNotifyManager>();
  manager.TransportNotify(true, "SandNotice");
  EXPECT_FALSE(loader.IsActiveSelf());
  EXPECT_TRUE(sand.IsActiveSelf());
  manager.TransportNotify(false, "LoaderNotice");
  EXPECT_FALSE(sand.IsActiveSelf());
}

}  // namespace
