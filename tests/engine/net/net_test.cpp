/*
 * Runs the game as one player in a local room while other links play the remote ones. The fixture
 * connects the peer and spawns its pawn before the game joins, so the game is the second player
 * and not the master. The tests send messages through the links, run frames so that the game takes
 * them in, and then look at the objects or at what the links received.
 */
#include "engine/net/local_room.h"
#include "engine/net/net_view.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Kind = NetMessage::Kind;

// Notes the calls that reach its object. It asks for ownership already in OnCreate, so the view
// must know its owner before the object's components are created.
struct Ears : Component {
  std::vector<int> heard;
  bool mineWhenCreated = false;

  void OnCreate() override {
    NetView& view = *Owner().Get<NetView>();
    mineWhenCreated = view.IsMine();
    view.Received("Say").Bind(this, [this](const NetCall& call) { heard.push_back(*call.arguments.at(0).AsInt()); });
  }
};

Json At(Vec3 position) { return Json::Record({{"position", position}, {"angles", Vec3{}}}); }

// Empties the link and drops messages of other kinds, so a test that needs two kinds must drain
// them at different times.
std::vector<NetMessage> Drain(RoomLink& link, Kind kind) {
  std::vector<NetMessage> messages;
  while (auto message = link.Receive()) {
    if (message->kind == kind) messages.push_back(*message);
  }
  return messages;
}

class NetTest : public EngineTest {
 protected:
  // The first number is the owner's place in the room, the second the object's number among that
  // owner's.
  static constexpr ViewId kPeersPawn{1, 1};

  NetTest() {
    const auto build = [](Object& root) {
      root.Add<NetPose>();
      root.Add<Ears>();
    };
    // The template must be both registered and shared, or the game would refuse the peer's spawn.
    Resources::Register<Template>("Pawn", [build] { return Template{"Pawn", build}; });
    Net::ShareTemplate("Pawn");
    peer->Send({Kind::kSpawn, "Pawn", kPeersPawn, At({1, 2, 3})});
  }
  void Join() {
    Net::Join(room.Connect("me"));
    RunFrames(1);
  }

  // The peer's link comes from the room, so the room is declared first and outlives it.
  LocalRoom room{3};
  std::unique_ptr<RoomLink> peer = room.Connect("peer");
};

TEST_F(NetTest, ALateJoinerGetsPlayersObjectsAndOnlyTheBufferedCalls) {
  peer->Send({Kind::kNickname, "Ada"});
  peer->Send({.kind = Kind::kProperties, .data = Json::Record({{"_Rim", 4}})});
  int number = 0;
  // The calls carry 1, 2 and 3 in this order. Only the two buffered ones are kept for a late
  // joiner, who therefore hears 1 and 3.
  for (const CallTarget target : {CallTarget::kAllBuffered, CallTarget::kAll, CallTarget::kOthersBuffered}) {
    peer->Send({Kind::kCall, "Say", kPeersPawn, Json::Array({++number}), target});
  }
  Join();

  const Ears& copy = *FindFirst<Ears>();
  EXPECT_EQ(copy.heard, (std::vector{1, 3}));
  EXPECT_FALSE(copy.mineWhenCreated);
  EXPECT_TRUE(Near(copy.Owner().Position(), {1, 2, 3}));
  const NetPlayer& owner = *copy.Owner().Get<NetView>()->Player();
  EXPECT_EQ(owner.userId, "peer");
  EXPECT_EQ(owner.nickname, "Ada");
  EXPECT_EQ(owner.Property("_Rim").AsInt(), 4);
  EXPECT_FALSE(Net::IsMaster());
}

TEST_F(NetTest, CallsToAllComeBackAndCallsToOthersDoNot) {
  Net::SetNickname("Me");
  Join();
  EXPECT_EQ(Drain(*peer, Kind::kNickname).at(0).name, "Me");
  Object& pawn = *Net::Spawn("Pawn", {}, {});
  pawn.Get<NetView>()->Call("Say", CallTarget::kAll, {1});
  pawn.Get<NetView>()->Call("Say", CallTarget::kOthers, {2});
  RunFrames(1);

  // The call to all comes back to its sender and the call to others does not, while the peer gets
  // both.
  EXPECT_TRUE(pawn.Get<Ears>()->mineWhenCreated);
  EXPECT_EQ(pawn.Get<Ears>()->heard, std::vector{1});
  EXPECT_EQ(Drain(*peer, Kind::kCall).size(), 2u);
}

TEST_F(NetTest, OnlyItsOwnerMovesOrSpawnsAnObject) {
  Join();
  const auto cheat = room.Connect("cheat");
  // The room holds three, and the peer, the game and the cheat fill it.
  EXPECT_FALSE(room.Connect("fourth"));
  peer->Send({Kind::kPose, "", kPeersPawn, At({5, 0, 0})});
  cheat->Send({Kind::kPose, "", kPeersPawn, At({-99, 0, 0})});
  // In turn: an object in the game's name, data that is no pose, and a template nobody registered.
  cheat->Send({Kind::kSpawn, "Pawn", {2, 1}, At({})});
  cheat->Send({Kind::kSpawn, "Pawn", {3, 1}, "no pose"});
  cheat->Send({Kind::kSpawn, "Unknown", {3, 2}, At({})});
  // A template the game has but does not share with the rooms, and poses far past any map, even from the owner.
  Resources::Register<Template>("Secret", [] { return Template{"Secret", [](Object& root) { root.Add<Ears>(); }}; });
  cheat->Send({Kind::kSpawn, "Secret", {3, 3}, At({})});
  cheat->Send({Kind::kSpawn, "Pawn", {3, 4}, At({0, 0, 2 * kFarthestPose})});
  RunSeconds(1);
  // Even the owner's pose is dropped when it lies too far out, so the pawn stays at the 5 it was
  // sent before.
  peer->Send({Kind::kPose, "", kPeersPawn, At({-2 * kFarthestPose, 0, 0})});
  RunSeconds(1);

  // One pawn left means that each of the cheat's spawns was refused.
  ASSERT_EQ(FindAll<Ears>().size(), 1u);
  EXPECT_TRUE(Near(FindFirst<Ears>()->Owner().Position(), {5, 0, 0}));
  EXPECT_FALSE(Net::Spawn("Secret", {}, {}));
}

// The master takes the room into a scene the game shares with the rooms, and into no other.
TEST_F(NetTest, TheMastersSceneIsFollowedOnlyWhenTheGameSharesIt) {
  for (const char* name : {"Backstage", "Arena"}) {
    Scenes::Register(name, [](Scene& scene) -> SceneBuild {
      scene.Add("Ground");
      co_return;
    });
  }
  Net::ShareScene("Arena");
  Join();
  const std::string before(Scenes::Active().Name());
  // The scene is registered, so only the lack of sharing can keep the game where it is.
  peer->Send({.kind = Kind::kScene, .name = "Backstage"});
  RunFrames(3);
  EXPECT_EQ(Scenes::Active().Name(), before);
  peer->Send({.kind = Kind::kScene, .name = "Arena"});
  RunFrames(3);
  EXPECT_EQ(Scenes::Active().Name(), "Arena");
}

TEST_F(NetTest, LeavingTakesAPlayersObjectsAway) {
  Join();
  const Ref<Object> mine = Net::Spawn("Pawn", {}, {});
  std::string gone;
  Net::PlayerLeft().Bind([&](const NetPlayer& player) { gone = player.userId; });
  peer.reset();
  // The peer's pawn goes with its player, which leaves the game's own, and the game, now alone,
  // becomes master.
  RunFrames(1);
  EXPECT_EQ(gone, "peer");
  EXPECT_EQ(FindAll<Ears>().size(), 1u);
  EXPECT_TRUE(Net::IsMaster());

  Net::LeaveRoom();
  RunFrames(1);
  EXPECT_FALSE(mine);
  // Someone who joins afterwards must not be sent objects of players who have left.
  EXPECT_TRUE(Drain(*room.Connect("later"), Kind::kSpawn).empty());
}

}  // namespace
