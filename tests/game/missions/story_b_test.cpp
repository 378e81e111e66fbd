// The jobs that end by their own slot, the raised mast, the tow points' order, the scrap run's dump, the claim needle's
// zones and what it pays, and the notices' panels.
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/foundation/common.h"
#include "game/machines/ropes/crane_points.h"
#include "game/missions/hud/notices.h"
#include "game/missions/mission_controller.h"
#include "game/missions/side/scrap_job.h"
#include "game/missions/side/tow_points.h"
#include "game/missions/steps/rescue_missions.h"
#include "game/progression/adverts.h"
#include "game/progression/balances.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class StoryB : public EngineTest {};

// A free-play drop-off (at the farm, the harbour) announces the end of a delivery to every running script; the jobs
// without a drop-off of their own end only once their own slot is done, and only once.
TEST_F(StoryB, AJobWithoutADropOffEndsOnlyWhenItsOwnSlotIsDone) {
  int challenges = 0;
  Object& tracker = Build("Tracker", [](Object&) {});
  Common::OnStuckedCarChallenge.Bind(&tracker, [&](int) { ++challenges; });

  Object& mast = Build("RaiseMast", [](Object& root) { root.Add<KaraniDuzelt>().SaveSlot = "RaiseMast"; });
  Object& ford = Build("StuckCarRescue", [](Object& root) {
    auto& script = root.Add<StuckedCar_1>();
    script.SaveSlot = "StuckCarRescue";
    Object& chain = root.AddChild("Points");
    script.point_container = chain.Add<MissionPointContainer>();
    chain.AddChild("Route");
    chain.AddChild("End").SetActive(false);
    chain.AddChild("Extra");
  });
  RunFrames(1);
  Common::OnGorevBitti.Raise();  // Someone else's delivery.
  EXPECT_TRUE(mast.IsActive());
  EXPECT_EQ(challenges, 0);
  EXPECT_FALSE(Preferences::Has("StuckCarRescue"));

  for (const char* slot : {"RaiseMast", "StuckCarRescue"}) Preferences::SetInt(slot, 1);
  Common::OnGorevBitti.Raise();
  Common::OnGorevBitti.Raise();
  EXPECT_FALSE(mast.IsActive());
  EXPECT_EQ(challenges, 1);
  EXPECT_TRUE(ford.IsActive());  // The phone puts it away; the tow point has hidden the car.
}

// A raised thing reaching its trigger: it stays up and its job is done, only while that job is the one tracked and
// only at the trigger tagged for it, and once.
TEST_F(StoryB, ARaisedThingEndsItsJobAtItsTriggerOnlyWhileThatJobIsTracked) {
  struct Case {
    const char* tracked;
    bool tagged, ends;
  };
  for (const Case& each : {Case{"RaiseMast", true, true}, Case{"StoneMine", true, false}, Case{"", true, false},
                           Case{"RaiseMast", false, false}}) {
    SCOPED_TRACE(std::string(each.tracked) + (each.tagged ? " tagged" : " untagged"));
    Restart();
    int ends = 0;
    Object& tracker = Build("Tracker", [](Object&) {});
    Common::OnGorevBitti.Bind(&tracker, [&] { ++ends; });
    auto& missions =
        *Build("Missions", [](Object& root) { root.Add<KOV_MissionController>(); }).Get<KOV_MissionController>();
    missions.SetActiveMissionGO(each.tracked);
    Object& spot = Build("Raised", [&](Object& zone) {
      zone.Add<BoxCollider>(Vec3{4}).SetTrigger(true);
      if (each.tagged) zone.SetTag(DikilenOBJs::kTriggerTag);
    });
    Object& mast = Build("Mast", [](Object& pole) {
      pole.Add<Body>(40.f);
      pole.Add<BoxCollider>(Vec3{0.4f, 6.f, 0.4f});
      pole.Add<DikilenOBJs>().SaveSlot = "RaiseMast";
    });
    mast.SetPosition({0, 0, 50});
    RunFrames(2);
    mast.SetPosition(spot.Position());
    RunFrames(3);
    mast.SetPosition({0, 0, 50});
    RunFrames(2);
    mast.SetPosition(spot.Position());
    RunFrames(3);
    EXPECT_EQ(Preferences::GetInt("RaiseMast"), each.ends ? 1 : 0);
    EXPECT_EQ(ends, each.ends ? 1 : 0);
    EXPECT_EQ(mast.Get<Body>()->IsKinematic(), each.ends);
  }
}

// Points reached out of order: each hides, the arrow goes to the one after it in the list, and the last listed leads
// to the stuck car and hides the ones skipped.
TEST_F(StoryB, TowPointsLeadOnFromThePointReachedNotTheFurthest) {
  Object* points[3] = {};
  Object* car = nullptr;
  auto& chain = *Build("Points", [&](Object& root) {
                   auto& container = root.Add<MissionPointContainer>();
                   Object& route = root.AddChild("Route");
                   for (int i = 0; i < 3; ++i) container.points.emplace_back(points[i] = &route.AddChild("P"));
                   car = &root.AddChild("StuckCar");
                   container.target = *car;
                 }).Get<MissionPointContainer>();
  chain.SetCurrentPoint(*points[1]);
  ASSERT_EQ(chain.points.size(), 2u);
  EXPECT_EQ(chain.NextGoal(), points[0]);
  EXPECT_TRUE(points[0]->IsActiveSelf());
  chain.SetCurrentPoint(*points[2]);
  EXPECT_EQ(chain.points.size(), 1u);
  EXPECT_FALSE(points[0]->IsActiveSelf()) << "skipped, and hidden once the last is reached";
  chain.SetCurrentPoint(*points[0]);
  EXPECT_TRUE(chain.points.empty());
  EXPECT_EQ(chain.NextGoal(), car);
  EXPECT_TRUE(chain.targetChanged);
}

// Tipped, a piece leaves the bed before it lands in the yard: it counts when it left the bed over the yard, and not
// when it fell out on the way or is some other piece; nothing is no piece.
TEST_F(StoryB, TheScrapRunEndsWhenThePieceFromTheBedLandsInTheYard) {
  struct Case {
    const char* what;
    bool leavesOverYard, otherPiece, noPiece, ends;
  };
  for (const Case& each :
       {Case{"tipped in the yard", true, false, false, true}, Case{"fell out on the way", false, false, false, false},
        Case{"another piece", true, true, false, false}, Case{"no piece at all", true, false, true, false}}) {
    Collider* pieces[2] = {};
    Object& job = Build("HurdaMekan", [&](Object& root) {
      auto& run = root.Add<CraneHurdaTasimaYanGorevi>();
      Object& yard = root.AddChild("Yard", {100, 0, 0});
      yard.Add<BoxCollider>(Vec3{12, 1, 12}).SetTrigger(true);
      run.hurdaMekani = yard;
      for (int i = 0; i < 2; ++i) {
        Object& load = root.AddChild("Piece");
        load.Add<Body>(300.f).SetKinematic(true);
        pieces[i] = &load.Add<BoxCollider>(Vec3{1});
        run.hurdalar.emplace_back(load.AddChild("Hook").Add<AttachPointTargetIndicator>().Owner());
      }
    });
    Collider& stray = *Build("Stray", [](Object& stone) { stone.Add<BoxCollider>(Vec3{1}); }).Get<BoxCollider>();
    auto& run = *job.Get<CraneHurdaTasimaYanGorevi>();
    RunFrames(1);
    Object& piece = pieces[0]->Owner();
    run.HurdaKasaIcinde(*pieces[0]);
    piece.SetPosition(each.leavesOverYard ? Vec3{104, 1.5f, 3} : Vec3{40, 1.5f, 0});
    run.HurdaKasaDisinda(*pieces[0]);
    EXPECT_EQ(run.kasadakiHurda.Get(), nullptr) << each.what;
    piece.SetPosition({104, 0.3f, 3});
    run.HurdaDokuldu(each.noPiece ? stray : *(each.otherPiece ? pieces[1] : pieces[0]));
    RunSeconds(run.settleSeconds + 0.2f);
    EXPECT_EQ(!job.IsActive(), each.ends) << each.what;
    EXPECT_EQ(!piece.IsActiveSelf(), each.ends) << each.what;
    EXPECT_EQ(run.hurdalar.size(), each.ends ? 1u : 2u) << each.what;
    job.Destroy();
    stray.Owner().Destroy();
    RunFrames(1);
  }
}

TEST_F(StoryB, TheNeedlePaysByItsZoneOnceAfterAnAdvertItsRewardWasEarnedFor) {
  constexpr float kLoad = 2.f, kWatch = 5.f;
  struct Case {
    float x;
    int zone;
    int paid;
    bool watched;  ///< To the end, or closed early.
  };
  for (const Case& each : {Case{-181, 0, 250, true}, Case{-180, 1, 500, true}, Case{259, 1, 500, true},
                           Case{369, 2, 750, true}, Case{370, -1, 0, true}, Case{0, 1, 0, false}}) {
    SCOPED_TRACE(each.x);
    EXPECT_EQ(ClaimFingetTrigger::ZoneAt(each.x), each.zone);
    Restart();
    Build("Ads", [&](Object& ads) { ads.Add<AdsManager>().timings = {kLoad, kWatch}; });
    auto& claim = *Build("Claim", [](Object& panel) {
                     panel.Add<ClaimFingetTrigger>().finger = panel.AddChild("Finger").Add<Widget>();
                   }).Get<ClaimFingetTrigger>();
    claim.finger->SetAnchoredPosition({each.x, 0});
    const int before = balance::kGold.Get();
    claim.GetReward();  // Before the advert has loaded: nothing, and the needle may be stopped again.
    RunSeconds(kLoad + 0.2f);
    claim.GetReward();
    claim.GetReward();  // A second tap pays nothing more.
    if (each.watched) {
      RunSeconds(kWatch + 0.2f);
    } else {
      RunSeconds(kWatch / 2);
      if (const Ref<Object> close = FindNamed("CloseAdvert")) close->Get<Button>()->clicked.Raise();
      RunSeconds(kWatch);
    }
    EXPECT_EQ(balance::kGold.Get() - before, each.paid);
  }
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
