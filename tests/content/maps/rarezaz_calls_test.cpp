// Rarezaz's phone in one long visit: a player who takes every job from its call hears each of them ring in turn, the
// jobs in the order the callers' requirements open them, and the scrapyard's job never.
#include <string>
#include <vector>

#include "content/maps/rarezaz_fixture.h"
#include "engine/animation/clip_player.h"
#include "engine/storage/preferences.h"
#include "game/missions/phone/phone.h"

using namespace engine;

namespace {

class RarezazCalls : public RarezazTest {
 protected:
  bool Ringing() const { return phone->RingAnim->Owner().Child(0).IsActiveSelf(); }

  /// Plays the phone's ten-second checks of play time, as many as it takes to ring, up to two hours of play.
  bool UntilRinging() {
    constexpr int kTwoHours = 720;
    for (int check = 0; check < kTwoHours && !Ringing(); ++check) {
      phone->MissionCalling();
      RunFrames(1);  // The ring's clip shows the notification.
    }
    return Ringing();
  }

  Ref<Telefon> phone;
};

TEST_F(RarezazCalls, EveryStoryJobRingsInTurnInOneVisitAndTheScrapJobNever) {
  OpenRarezaz();
  phone = Telefon::instance;
  ASSERT_TRUE(phone);
  const std::vector<std::string> story = {"StoneMine",    "IronMine",       "HarvesterShed", "HayBales",
                                          "SugarCane",    "BoatParts",      "RaiseMast",     "StuckCarRescue",
                                          "BridgeRepair", "HotelConstruct", "TarvekHome"};
  std::vector<std::string> rung;
  for (size_t job = 0; job < story.size(); ++job) {
    if (!UntilRinging()) break;
    phone->AnswerCall();
    RunSeconds(7.f);
    const std::string slot = phone->GetActiveMission().saveSlot;
    rung.push_back(slot);
    if (slot.empty()) break;
    // Done and claimed as a player would finish it; the next call counts its time from here.
    phone->SetMissionCompleted(true);
    phone->SetMissionCompleted(false);
    RunSeconds(0.5f);
    EXPECT_EQ(Preferences::GetInt(slot), 1);
  }
  EXPECT_EQ(rung, story);
  EXPECT_FALSE(UntilRinging()) << "a call rang with every story job done";
  EXPECT_EQ(Preferences::GetInt("HurdaMekan"), 0);
}

}  // namespace
