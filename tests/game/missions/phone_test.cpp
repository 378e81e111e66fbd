/*
 * Plays the phone's jobs from call to claim in a small scene with two contacts. A job is tracked
 * after an answered call or by its button; SetMissionCompleted(true) then pays its listed rewards
 * and opens the passed panel, and SetMissionCompleted(false) claims the rest. For the first job
 * the gold goes from 0 to 100 and then to 1100. Preferences and balances outlast a scene load
 * while the phone does not, so tests load the scene again to play a later visit and must then
 * fetch Telefon::instance anew.
 */
#include "game/missions/phone/phone.h"

#include "content/kit/ui/widgets.h"
#include "content/screens/phone/mission_screens.h"
#include "content/screens/phone/phone_screen.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/missions/hud/mission_panels.h"
#include "game/missions/mission_controller.h"
#include "game/missions/phone/level_rewards.h"
#include "game/missions/side/scrap_job.h"
#include "game/progression/balances.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// The slot is both the job's key in Preferences and the name of its root object in the scene. Its
// 100 gold of listed rewards are paid on completion, and its missionGold of 500 makes 1000 on
// claiming.
MissionConfig Mission(std::string slot, std::vector<std::string> requirements = {}) {
  MissionConfig mission{.saveSlot = std::move(slot), .description = "Haul", .missionGold = 500};
  mission.Requirements = std::move(requirements);
  mission.delivredItems = {"Log"};
  mission._canvasConfig.MissionRewards = {{ERewardType::GOLD, 100.f}};
  return mission;
}

/// The phone as the map has it, with two contacts: the second one's job needs the first's.
class PhoneTest : public EngineTest {
 protected:
  PhoneTest() {
    RegisterScene("Phone", [](Scene& scene) {
      auto& controller = scene.Add("Missions").Add<KOV_MissionController>();
      for (const char* slot : {"First", "Second"}) {
        Object& root = scene.Add(slot);
        // Job roots start hidden, so an active root shows that its job is being tracked.
        root.SetActive(false);
        controller.ControlConfig.push_back({slot, root});
      }
      const auto screens = content::screens::AddMissionScreens(scene, {QuestType::Log});
      Object& hud = content::ui::Screen(scene.Add("Hud"), 0);
      Button& open = content::ui::Button(hud, "OpenPhone", content::ui::Sized(64, 64), {});
      // Both ends of the call time are one minute, which leaves nothing to chance: tests can
      // expect silence at 50 seconds and a ring at 62.
      content::screens::PhoneBook book{.callMinutes = {1, 1}, .musicPrices = {100}};
      book.contacts = {{.name = "A", .missions = {Mission("First")}},
                       {.name = "B", .missions = {Mission("Second", {"First"})}}};
      Telefon& phone = content::screens::AddPhone(scene, open, book, screens.canvas, screens.passed);
      // The claim button makes the same call with false that the tests make directly.
      screens.claim.clicked.Bind(phone, &Telefon::SetMissionCompleted, false);
    });
    Scenes::Load("Phone");
    RunFrames(2);
    phone = Telefon::instance;
  }

  bool Ringing() const { return phone->RingAnim->Owner().Child(0).IsActiveSelf(); }
  /// Seconds until the phone rings, up to a limit.
  float UntilRinging(float limit) {
    // Checks every half second, and steps of 0.5 add up exactly, so a silent phone returns
    // precisely the limit. A ring in the very last step also returns the limit, and a phone
    // already ringing returns 0.
    float waited = 0.f;
    for (; waited < limit && !Ringing(); waited += 0.5f) RunSeconds(0.5f);
    return waited;
  }
  Object& Root(const char* slot) const { return *FindByName(slot); }
  static Ref<Object> FindByName(std::string_view name) {
    // Looks at root objects only, hidden ones included. Root dereferences the result, so it may
    // only be given a name that exists.
    for (Object* root : Scenes::Active().Roots()) {
      if (root->Name() == name) return root;
    }
    return nullptr;
  }

  // Points at the phone of the current scene; after each load a test has to set it again.
  Ref<Telefon> phone;
};

TEST_F(PhoneTest, RingsWithTheFirstOpenJobAndTracksItOnceAnswered) {
  RunSeconds(50);
  EXPECT_FALSE(Ringing());
  RunSeconds(12);
  ASSERT_TRUE(Ringing());
  // Called directly in place of the animation that would reach it. The job is checked seven
  // seconds later, as tracking need not begin at once.
  phone->TelefonCharacterAnimF();
  RunSeconds(7);
  EXPECT_TRUE(Root("First").IsActiveSelf());
  EXPECT_FALSE(Root("Second").IsActiveSelf());
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "First");
  EXPECT_EQ(Common::GetActiveMission().saveSlot, "First");
}

TEST_F(PhoneTest, NoCallComesWhileAJobIsTrackedEvenWithCallsSwitchedOn) {
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  // Calls are switched on by hand so that only the tracked job can be what keeps the phone quiet,
  // through 150 seconds or more than two call times.
  phone->enableCalls = true;
  RunSeconds(150);
  EXPECT_FALSE(Ringing());
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "First");
}

TEST_F(PhoneTest, ACompletedJobPaysItsRewardsAndItsClaimOnce) {
  balance::kGold.Set(0);
  phone->SetMissionCompleted(true);  // Nothing is tracked.
  EXPECT_FALSE(phone->MissionCompleted->IsActiveSelf());
  EXPECT_EQ(balance::kGold.Get(), 0);

  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  phone->SetMissionCompleted(true);
  // The repeated completion must add nothing: the first one already ended the tracking, so the
  // gold stays at 100.
  phone->SetMissionCompleted(true);
  EXPECT_TRUE(phone->MissionCompleted->IsActiveSelf());
  EXPECT_EQ(balance::kGold.Get(), 100);
  // The slot is written on completion, before the claim.
  EXPECT_EQ(Preferences::GetInt("First"), 1);
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "");
  EXPECT_FALSE(Root("First").IsActiveSelf());

  phone->SetMissionCompleted(false);
  phone->SetMissionCompleted(false);
  EXPECT_EQ(balance::kGold.Get(), 1100);  // Twice 500, or 500 and 500.
  // Gives the phone time to see that First is done and to unlock the job that requires it.
  RunSeconds(2);
  // The second contact's job is open now, and the first is done for good.
  EXPECT_FALSE(phone->Missions[1].characterMissions[0].locked);
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "");
}

TEST_F(PhoneTest, NoCallRingsOverThePassedPanelAndTheNextComesOnceItIsClaimed) {
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  phone->SetMissionCompleted(true);
  // Two call times pass while the panel is open. The claim below then lets calls come again.
  EXPECT_GE(UntilRinging(150), 150.f) << "it rang over the panel";
  EXPECT_TRUE(phone->MissionCompleted->IsActiveSelf());
  phone->SetMissionCompleted(false);
  EXPECT_LT(UntilRinging(150), 150.f);
}

TEST_F(PhoneTest, StartingAMainJobEndsASideJobThatHadNoPanels) {
  balance::kGold.Set(0);
  phone->StartTrackingSideMission("HurdaMekan");  // Its panels are not on this phone.
  // The completion that follows must count for this main job and not for the side job begun before
  // it; the slot and the full 1100 gold show that it does.
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  phone->SetMissionCompleted(true);
  phone->SetMissionCompleted(false);
  EXPECT_EQ(Preferences::GetInt("First"), 1);
  EXPECT_EQ(balance::kGold.Get(), 1100);
}

// The scrap run keeps the phone quiet while it runs; once it is over, or stopped, calls ring again.
TEST_F(PhoneTest, CallsRingAgainOnceTheScrapRunIsOverOrStopped) {
  Object& run = Build("HurdaMekan", [](Object& root) { root.Add<CraneHurdaTasimaYanGorevi>(); });
  run.SetActive(false);
  // The controller finds side jobs by name in this list, so the run has to be entered before it
  // can be started.
  KOV_MissionController::Instance->SideMissionConfig.push_back({"HurdaMekan", run});
  for (const bool completed : {true, false}) {
    phone->StartTrackingSideMission("HurdaMekan");
    ASSERT_TRUE(run.IsActive());
    EXPECT_EQ(UntilRinging(120), 120) << "quiet while it runs";
    if (completed) {
      phone->SetMissionCompleted(true);
      run.SetActive(false);  // Its end hides it.
      phone->SetMissionCompleted(false);
    } else {
      phone->StopSideMission();
    }
    EXPECT_FALSE(run.IsActive());
    EXPECT_LT(UntilRinging(120), 120) << (completed ? "after the run" : "after stopping it");
    // Without this wait the second round would begin with the phone still ringing, and its check
    // for silence would fail at once.
    RunSeconds(5);  // The call lapses.
  }
}

TEST_F(PhoneTest, AnUnansweredCallLapsesRingsAgainLaterAndLeavesTrackingFree) {
  // The call time is 60 seconds; the tolerance of one covers the half-second steps of the polling.
  EXPECT_NEAR(UntilRinging(90), 60, 1);
  EXPECT_TRUE(phone->callingNow());
  RunSeconds(4.5f);
  EXPECT_FALSE(Ringing());
  EXPECT_FALSE(phone->callingNow());
  EXPECT_NEAR(UntilRinging(90), 60, 1) << "the next call time still rings";
  RunSeconds(5);
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "First");
}

TEST_F(PhoneTest, ADeclinedCallStopsRingingAndAnAnsweredOneOutlastsTheRing) {
  UntilRinging(90);
  ASSERT_TRUE(Ringing());
  phone->RejectCall();
  // Called after the refusal to show that it does not bring the ring back.
  phone->Incalling();
  EXPECT_FALSE(Ringing());
  UntilRinging(90);
  ASSERT_TRUE(Ringing());
  // Accepting is what keeps the call alive: unanswered, it would have lapsed within about five
  // seconds, well before the seven waited below.
  phone->AcceptCall();
  phone->TelefonCharacterAnimF();
  RunSeconds(7);  // Longer than a ring may last unanswered.
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "First");
}

TEST_F(PhoneTest, ALockedJobCannotBeTrackedFromTheStart) {
  EXPECT_TRUE(phone->Missions[1].characterMissions[0].locked);
  phone->StartTracking(phone->Missions[1].missionButtons[0]);
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "");
  EXPECT_FALSE(Root("Second").IsActiveSelf());
}

TEST_F(PhoneTest, AClaimLeftOnThePassedPanelWaitsForTheNextVisitAndPaysOnce) {
  balance::kGold.Set(0);
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  phone->SetMissionCompleted(true);
  ASSERT_EQ(balance::kGold.Get(), 100);

  // Two visits, because merely showing the panel must neither use up the claim nor pay the listed
  // 100 again.
  for (int visit = 0; visit < 2; ++visit) {
    Scenes::Load("Phone");
    RunFrames(2);
    phone = Telefon::instance;
    EXPECT_TRUE(phone->MissionCompleted->IsActiveSelf()) << visit;
    EXPECT_EQ(balance::kGold.Get(), 100) << "the listed rewards were paid when it was passed";
  }
  phone->SetMissionCompleted(false);
  EXPECT_EQ(balance::kGold.Get(), 1100);

  Scenes::Load("Phone");
  RunFrames(2);
  EXPECT_FALSE(Telefon::instance->MissionCompleted->IsActiveSelf());
  // With the claim already paid, a further one on a later visit leaves the gold at 1100.
  Telefon::instance->SetMissionCompleted(false);
  EXPECT_EQ(balance::kGold.Get(), 1100);
}

TEST_F(PhoneTest, AJobHeldUntilCompletedIsNeitherStoppedNorLostWhenLeftAndPaysOnce) {
  for (const bool leftMidway : {false, true}) {
    // The second round needs a fresh save, and the load must follow the clearing so that the phone
    // starts from it.
    Preferences::RemoveAll();
    Scenes::Load("Phone");
    RunFrames(2);
    phone = Telefon::instance;
    balance::kGold.Set(0);
    phone->StartTracking(phone->Missions[0].missionButtons[0]);
    // Its slot is written as its last step begins, and the step then completes it by itself.
    Preferences::SetInt("First", 1);
    phone->HoldUntilCompleted();
    // While the job is held, neither stopping nor starting with no job given may drop it.
    phone->StopTracking();
    phone->StartTracking();
    EXPECT_EQ(phone->GetActiveMission().saveSlot, "First") << leftMidway;
    EXPECT_TRUE(Root("First").IsActiveSelf()) << leftMidway;
    if (leftMidway) {
      // Leaving takes the place of the completion: the load itself finds the held job done, pays
      // its 100 and opens the panel, as the direct call does in the other round.
      Scenes::Load("Phone");
      RunFrames(2);
      phone = Telefon::instance;
    } else {
      phone->SetMissionCompleted(true);
    }
    EXPECT_TRUE(phone->MissionCompleted->IsActiveSelf()) << leftMidway;
    EXPECT_EQ(balance::kGold.Get(), 100) << leftMidway;
    phone->SetMissionCompleted(false);
    EXPECT_EQ(balance::kGold.Get(), 1100) << leftMidway;
    // Done and paid: the next visit pays nothing more, and tracking is free again.
    for (int visit = 0; visit < 2; ++visit) {
      Scenes::Load("Phone");
      RunFrames(2);
      EXPECT_FALSE(Telefon::instance->MissionCompleted->IsActiveSelf()) << leftMidway;
      EXPECT_EQ(balance::kGold.Get(), 1100) << leftMidway;
    }
    phone = Telefon::instance;
    // First is done, so the second job is open. Tracking it proves that the hold ended with the
    // job it was for.
    phone->StartTracking(phone->Missions[1].missionButtons[0]);
    EXPECT_EQ(phone->GetActiveMission().saveSlot, "Second") << leftMidway;
  }
}

// A job goes on after the map is left however it ends, but only while it is open: done, stopped or claimed, it is
// not taken up again. Taken up, it opens no start panel over the controls.
TEST_F(PhoneTest, ATrackedJobGoesOnNextVisitWithoutItsPanelAndAFinishedOneNever) {
  struct Case {
    const char* how;
    // A plain function pointer is enough, as none of the lambdas below captures anything.
    void (*leave)(Telefon&);
    bool goesOn;
  };
  const Case cases[] = {
      {"left tracked", [](Telefon&) {}, true},
      {"stopped", [](Telefon& phone) { phone.StopTracking(); }, false},
      {"passed, unclaimed", [](Telefon& phone) { phone.SetMissionCompleted(true); }, false},
      {"passed and claimed",
       [](Telefon& phone) {
         phone.SetMissionCompleted(true);
         phone.SetMissionCompleted(false);
       },
       false},
      {"done since, the key left behind", [](Telefon&) { Preferences::SetInt("First", 1); }, false},
  };
  // Each case gets a cleared save and a fresh scene, starts the first job, leaves it in its own
  // way and then looks at the next two visits.
  for (const Case& each : cases) {
    Preferences::RemoveAll();
    Scenes::Load("Phone");
    RunFrames(2);
    phone = Telefon::instance;
    phone->StartTracking(phone->Missions[0].missionButtons[0]);
    each.leave(*phone);
    Scenes::Load("Phone");
    RunSeconds(2);
    phone = Telefon::instance;
    EXPECT_EQ(phone->GetActiveMission().saveSlot, each.goesOn ? "First" : "") << each.how;
    EXPECT_EQ(Root("First").IsActiveSelf(), each.goesOn) << each.how;
    EXPECT_FALSE(phone->_missionCanvas->_missionStartPanel->IsActiveSelf()) << each.how;
    // And once more: what was forgotten stays forgotten, what goes on goes on.
    Scenes::Load("Phone");
    RunSeconds(2);
    EXPECT_EQ(Telefon::instance->GetActiveMission().saveSlot, each.goesOn ? "First" : "") << each.how;
    if (!each.goesOn) continue;
    // Passed after going on, it pays what it lists.
    balance::kGold.Set(0);
    // A job taken up again is a full one: completing it still pays the listed 100.
    Telefon::instance->SetMissionCompleted(true);
    EXPECT_EQ(balance::kGold.Get(), 100);
  }
}

TEST_F(PhoneTest, TheRewardsBadgeShowsFromTheStartWhileARewardWaits) {
  const Ref<Object> badge = phone->LevelRewards->LvlPinch;
  EXPECT_FALSE(badge->IsActiveSelf()) << "no level is left behind yet";
  // At level 2 the first level lies behind the player and its reward waits. The badge must be
  // right two frames after the load, without the rewards being opened.
  Preferences::SetInt("PlayerLevel", 2);
  Scenes::Load("Phone");
  RunFrames(2);
  EXPECT_TRUE(Telefon::instance->LevelRewards->LvlPinch->IsActiveSelf());
}

TEST_F(PhoneTest, ThePayLineSaysWhatTheJobPays) {
  balance::kGold.Set(0);
  const MissionConfig& mission = phone->Missions[0].characterMissions[0];
  // Reads the line from the job's own button, then plays the job through to check that the text
  // and the gold agree: 100 and 1.000 promised, 1100 paid.
  const std::string line = phone->Missions[0].missionButtons[0]->FindBelow("Pay")->Get<Text>()->Value();
  EXPECT_EQ(line, mission_pay::Line(mission));
  EXPECT_EQ(line, "Pays 100 gold, then 1.000 gold on claiming");
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  phone->SetMissionCompleted(true);
  phone->SetMissionCompleted(false);
  EXPECT_EQ(balance::kGold.Get(), 1100);
}

TEST(MissionPay, NamesEachPaidRewardOnceAndTheRangeOfTheClaim) {
  // The claim pays either twice missionGold or missionGold and 500. For 900 that is 1800 or 1400,
  // hence the range in the line; for 500 both give 1000 and a single figure is shown.
  MissionConfig mission{.saveSlot = "Job", .missionXp = 60.f, .missionGold = 900};
  mission._canvasConfig.MissionRewards = {
      {ERewardType::GOLD, 1500.f}, {ERewardType::TOKEN, 2.7f}, {ERewardType::GOLD, 9.f}, {ERewardType::CHEST, 1.f}};
  // Of the two gold rewards only the first, 1500, is named, and 2.7 tokens count as 2.
  EXPECT_EQ(mission_pay::Line(mission),
            "Pays 1.500 gold, 2 tokens and 1 chest, then 1.400 to 1.800 gold and 60 XP on claiming");
  const MissionClaim claim = MissionClaim::Of(mission);
  // The two draws give the two possible claims, and both must lie within the range the line
  // promises.
  for (const int draw : {0, 1}) {
    const int gold = MissionClaim::GoldOf(mission, draw);
    EXPECT_TRUE(gold >= claim.leastGold && gold <= claim.mostGold) << gold;
  }
  // With no listed rewards there is nothing to pay beforehand, so the line drops "on claiming",
  // and XP of zero is not mentioned.
  mission._canvasConfig.MissionRewards.clear();
  mission.missionXp = 0.f;
  mission.missionGold = 500;
  EXPECT_EQ(mission_pay::Line(mission), "Pays 1.000 gold");
}

}  // namespace
