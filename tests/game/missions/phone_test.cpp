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
#include "game/progression/balances.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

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
        root.SetActive(false);
        controller.ControlConfig.push_back({slot, root});
      }
      const auto screens = content::screens::AddMissionScreens(scene, {QuestType::Log});
      Object& hud = content::ui::Screen(scene.Add("Hud"), 0);
      Button& open = content::ui::Button(hud, "OpenPhone", content::ui::Sized(64, 64), {});
      content::screens::PhoneBook book{.callMinutes = {1, 1}, .musicPrices = {100}};
      book.contacts = {{.name = "A", .missions = {Mission("First")}},
                       {.name = "B", .missions = {Mission("Second", {"First"})}}};
      Telefon& phone = content::screens::AddPhone(scene, open, book, screens.canvas, screens.passed);
      screens.claim.clicked.Bind(phone, &Telefon::SetMissionCompleted, false);
    });
    Scenes::Load("Phone");
    RunFrames(2);
    phone = Telefon::instance;
  }

  bool Ringing() const { return phone->RingAnim->Owner().Child(0).IsActiveSelf(); }
  Object& Root(const char* slot) const { return *FindByName(slot); }
  static Ref<Object> FindByName(std::string_view name) {
    for (Object* root : Scenes::Active().Roots()) {
      if (root->Name() == name) return root;
    }
    return nullptr;
  }

  Ref<Telefon> phone;
};

TEST_F(PhoneTest, RingsWithTheFirstOpenJobAndTracksItOnceAnswered) {
  RunSeconds(50);
  EXPECT_FALSE(Ringing());
  RunSeconds(15);
  ASSERT_TRUE(Ringing());
  phone->TelefonCharacterAnimF();
  RunSeconds(7);
  EXPECT_TRUE(Root("First").IsActiveSelf());
  EXPECT_FALSE(Root("Second").IsActiveSelf());
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "First");
  EXPECT_EQ(Common::GetActiveMission().saveSlot, "First");
}

TEST_F(PhoneTest, NoCallComesWhileAJobIsTrackedEvenWithCallsSwitchedOn) {
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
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
  phone->SetMissionCompleted(true);
  EXPECT_TRUE(phone->MissionCompleted->IsActiveSelf());
  EXPECT_EQ(balance::kGold.Get(), 100);
  EXPECT_EQ(Preferences::GetInt("First"), 1);
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "");
  EXPECT_FALSE(Root("First").IsActiveSelf());

  phone->SetMissionCompleted(false);
  phone->SetMissionCompleted(false);
  EXPECT_EQ(balance::kGold.Get(), 1100);  // Twice 500, or 500 and 500.
  RunSeconds(2);
  // The second contact's job is open now, and the first is done for good.
  EXPECT_FALSE(phone->Missions[1].characterMissions[0].locked);
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  EXPECT_EQ(phone->GetActiveMission().saveSlot, "");
}

TEST_F(PhoneTest, StartingAMainJobEndsASideJobThatHadNoPanels) {
  balance::kGold.Set(0);
  phone->StartTrackingSideMission("HurdaMekan");  // Its panels are not on this phone.
  phone->StartTracking(phone->Missions[0].missionButtons[0]);
  phone->SetMissionCompleted(true);
  phone->SetMissionCompleted(false);
  EXPECT_EQ(Preferences::GetInt("First"), 1);
  EXPECT_EQ(balance::kGold.Get(), 1100);
}

}  // namespace
