// The race of the community map, with this client as the room's master and bare players beside it.
#include "game/online/online_race.h"

#include "content/catalogue.h"
#include "engine/net/net_view.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/modes/track_points.h"
#include "game/online/game_manager.h"
#include "online_fixture.h"

using namespace engine;

namespace {

constexpr ViewId kRace{0, 1};  // The room's one object, which the scene places.

class OnlineRace : public OnlineRoomTest {
 protected:
  void SetUp() override {
    content::RegisterAll();
    Net::SetService({.host = "127.0.0.1", .port = server->Port()});
    Scenes::Load(scene_name::kMainMenu);
    ASSERT_TRUE(Play([] { return FindFirst<Launcher>(); }));
    Launcher::SelectOnlineMap(1);
    FindFirst<Launcher>()->Connect();
    ASSERT_TRUE(
        Play([] { return Scenes::Active().Name() == scene_name::kCommunityMap && GameManager::LocalCharacter; }));
  }

  static OnlineMissionManager& Race() { return *FindFirst<OnlineMissionManager>(); }
  static bool Started() { return Race()._timer->Owner().IsActive(); }
  static bool Found() { return FindNamed("Ready") != nullptr; }

  /// A player who joins the room and says they are ready.
  RoomLink& ReadyPeer(const std::string& user) {
    RoomLink& peer = Peer(user, "OnlineMap1");
    peer.Send({Kind::kNickname, user});
    peer.Send({.kind = Kind::kProperties, .data = Json::Record({{OnlineMissionManager::kReadyKey, true}})});
    return peer;
  }

  /// The calls of that name from this client that the peer heard; what it heard is kept in `heard`.
  static int CallsHeard(RoomLink& peer, const std::string& name, std::vector<NetMessage>& heard) {
    while (auto message = peer.Receive()) heard.push_back(std::move(*message));
    return int(std::ranges::count_if(heard, [&](const NetMessage& m) {
      return m.kind == Kind::kCall && m.name == name && m.sender == Net::LocalPlayer().number;
    }));
  }
};

TEST_F(OnlineRace, TheMasterStartsTheRaceOnceWhenAllAreReadyAndNobodyElseCanStartIt) {
  RoomLink& bea = ReadyPeer("bea");
  ASSERT_TRUE(Play(Found, 5));
  // A player who is not the master cannot start the race, nor can one who is not yet ready.
  bea.Send({Kind::kCall, "OtherPlayerReady", kRace, Json::Array(), CallTarget::kAll});
  Play([] { return false; }, 3.5);
  EXPECT_FALSE(Started());
  EXPECT_EQ(Race()._readyPlayersCount, 1);
  EXPECT_EQ(Race().readyCountText->PlainValue(), "READY 1/2");

  Race().ReadyButtonPressed();
  Race().ReadyButtonPressed();
  const auto pressed = Clock::now();
  ASSERT_TRUE(Play(Started, 3));
  // A look finds everyone ready, and the next says so: half a second at most, and some of it the network's.
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - pressed).count(), 0.75);
  EXPECT_TRUE(FindNamed("RaceCheckpoints"));
  EXPECT_FALSE(FindNamed("RacePanel"));

  Play([] { return false; }, 1);
  std::vector<NetMessage> heard;
  EXPECT_EQ(CallsHeard(bea, "OtherPlayerReady", heard), 1);
  EXPECT_EQ(CallsHeard(bea, "OtherPlayerFounded", heard), 1);
  EXPECT_EQ(std::ranges::count_if(heard,
                                  [](const NetMessage& m) {
                                    return m.kind == Kind::kProperties && m.sender == 1 &&
                                           !m.data[OnlineMissionManager::kReadyKey].IsNull();
                                  }),
            1)
      << "pressing twice publishes once";
}

// Four players: the second finishes twice over, then the third, then this one; the fourth never does.
TEST_F(OnlineRace, EachFinisherGetsTheirOwnTimeOnceAndTheBoardOpensForThoseWhoFinished) {
  RoomLink& bea = ReadyPeer("bea");
  RoomLink& cid = ReadyPeer("cid");
  ReadyPeer("dan");
  ASSERT_TRUE(Play(Found, 5));
  Race().ReadyButtonPressed();
  ASSERT_TRUE(Play(Started, 6));
  int firsts = 0, laters = 0;
  Race().OnEndPointEvent.Bind([&](bool first) { ++(first ? firsts : laters); });
  const auto finish = [](RoomLink& peer) {
    peer.Send({Kind::kCall, "EndPointTriggeredRPC", kRace, Json::Array(), CallTarget::kAll});
  };

  Play([] { return false; }, 1.1);  // The clock has ticked.
  finish(bea);
  finish(bea);
  ASSERT_TRUE(Play([] { return Race().FinishTime(2) != nullptr; }, 3));
  const ClockData beas = *Race().FinishTime(2);
  EXPECT_EQ(Race().FinishTime(1), nullptr) << "the time is the sender's, not the view's";
  EXPECT_GE(beas.second, 1);

  // The board fills for one still racing, but stays shut, so that it never covers their controls.
  finish(cid);
  ASSERT_TRUE(Play([] { return Race().FinishTime(3) != nullptr; }, 3));
  const OnlineFinishUI& board = *Race().onlineFinishUI;
  EXPECT_FALSE(board.Owner().IsActive());
  EXPECT_EQ(board.playerTimeTexts[2]->PlainValue(), OnlineFinishUI::TimerText(*Race().FinishTime(3)));

  Play([] { return false; }, 1.1);
  Race().EndPointTriggered();
  Race().EndPointTriggered();
  ASSERT_TRUE(Play([&] { return board.Owner().IsActive(); }, 3));
  Play([] { return false; }, 0.5);
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(laters, 2);
  EXPECT_EQ(Race()._bitirenSayisi, 3);
  EXPECT_EQ(board.playerNameTexts[1]->PlainValue(), "bea");
  EXPECT_EQ(board.playerTimeTexts[1]->PlainValue(), OnlineFinishUI::TimerText(beas));
  EXPECT_NE(board.playerTimeTexts[0]->PlainValue(), "00m:00s");
  EXPECT_EQ(board.playerTimeTexts[3]->PlainValue(), "00m:00s");
  EXPECT_TRUE(board.rows[3]->IsActive());
  EXPECT_FALSE(board.rows[4]->IsActive());
}

TEST_F(OnlineRace, LeavingTakesTheReadyFlagAwaySoTheNextRoomAsksAgain) {
  RoomLink& bea = ReadyPeer("bea");
  ASSERT_TRUE(Play(Found, 5));
  Race().ReadyButtonPressed();
  ASSERT_TRUE(Net::LocalPlayer().Property(OnlineMissionManager::kReadyKey).AsBool());
  GameManager::Instance->LeaveRoom();
  ASSERT_TRUE(Play([] { return FindFirst<Launcher>() != nullptr; }));
  EXPECT_TRUE(Net::LocalPlayer().Property(OnlineMissionManager::kReadyKey).IsNull());

  FindFirst<Launcher>()->Connect();  // Connected, it joins a room with space: bea's again.
  ASSERT_TRUE(Play([] { return Net::InRoom() && GameManager::LocalCharacter; }));
  std::map<std::string, Json> heard;
  Play(
      [&] {
        Hear(bea, Net::LocalPlayer().number, heard);
        return false;
      },
      1);
  EXPECT_TRUE(heard.contains("_Head")) << "the player's other properties still go along";
  EXPECT_FALSE(heard.contains(OnlineMissionManager::kReadyKey));
}

// The game's arrow leads the racer through each arch in turn, then to the finish line, and goes once it is crossed.
TEST_F(OnlineRace, TheArrowLeadsThroughEachArchToTheFinishLineAndThenGoes) {
  const MissionHelper_Arrow& arrow = *MissionHelper_Arrow::instance;
  ReadyPeer("bea");
  ASSERT_TRUE(Play(Found, 5));
  EXPECT_FALSE(arrow.target()) << "no goal before the start";
  Race().ReadyButtonPressed();
  ASSERT_TRUE(Play(Started, 3));
  TrackPointSetter& chain = *FindFirst<TrackPointSetter>();
  ASSERT_GE(chain.ArrayLength, 1);
  for (int arch = 0; arch <= chain.ArrayLength; ++arch) {
    ASSERT_TRUE(arrow.target()) << arch;
    EXPECT_EQ(arrow.target().Get(), chain.TrackPoint.Get()) << arch;
    EXPECT_LT(glm::distance(arrow.target()->Position(), chain.Locations[arch]), 0.01f) << arch;
    chain.Advance();
  }
  Object& finish = *FindNamed("FinishLine");
  EXPECT_EQ(arrow.target().Get(), &finish);
  finish.Get<OnTriggerEnterWithTagWithMine>()->OnTriggetEnterEvent.Raise();
  EXPECT_FALSE(arrow.target());
  EXPECT_TRUE(Play([] { return Race().FinishTime(Net::LocalPlayer().number) != nullptr; }, 3));
}

TEST(OnlineFinishBoard, ShowsMinutesAndSecondsInTwoDigitsEach) {
  const std::pair<ClockData, const char*> kCases[] = {
      {{3, 7}, "03m:07s"}, {{12, 5}, "12m:05s"}, {{0, 0}, "00m:00s"}, {{9, 10}, "09m:10s"}, {{10, 59}, "10m:59s"}};
  for (const auto& [time, text] : kCases) EXPECT_EQ(OnlineFinishUI::TimerText(time), text);
}

}  // namespace
