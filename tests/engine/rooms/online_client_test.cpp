// The game's side of online play, through the network to a room server.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "engine/net/net_view.h"
#include "engine/net/room_core.h"
#include "engine/net/room_server.h"
#include "engine/net/service_link.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Kind = NetMessage::Kind;
using Clock = std::chrono::steady_clock;

struct Ears : Component {
  std::vector<int> heard;

  void OnCreate() override {
    Owner().Get<NetView>()->Received("Say").Bind(
        this, [this](const NetCall& call) { heard.push_back(call.arguments.at(0).AsInt().value_or(-1)); });
  }
};

Json At(Vec3 position) { return Json::Record({{"position", position}, {"angles", Vec3{}}}); }

/// A port that nobody listens on, as far as one can tell.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t size = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

/// This client plays the game; the other players are bare links.
class OnlineClientTest : public EngineTest {
 protected:
  OnlineClientTest() {
    Resources::Register<Template>("Pawn", [] { return Template{"Pawn", [](Object& root) { root.Add<Ears>(); }}; });
    Net::ShareTemplate("Pawn");
    for (const char* name : {"Lobby", "Arena"}) {
      Net::ShareScene(name);
      Scenes::Register(name, [](Scene& scene) -> SceneBuild {
        scene.Add("Ground");
        co_return;
      });
    }
    Scenes::Load("Lobby");
    RunFrames(1);
    Net::Disconnected().Bind([this](const std::string& cause) { disconnections.push_back(cause); });
    Net::JoinFailed().Bind([this](const std::string& cause) { refusals.push_back(cause); });
  }

  /// Runs frames in real time, serving the room server between them, until `done` holds; false after `seconds`.
  bool Play(const std::function<bool()>& done, double seconds = 5) {
    const auto until = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (Clock::now() < until) {
      if (server) server->Serve(0.002);
      for (auto& peer : peers) peer->Flush();
      RunFrames(1);
      if (done()) return true;
      usleep(1'000);
    }
    return false;
  }
  /// A bare link that said hello.
  RoomLink& Peer(const std::string& user) {
    peers.push_back(OpenServiceLink("127.0.0.1", server->Port()));
    peers.back()->Send(
        {.kind = Kind::kHello, .name = user, .data = Json::Record({{"wire", RoomCore::kWireVersion}, {"game", "1"}})});
    return *peers.back();
  }
  /// Waits for a message of that kind on a peer's link.
  std::optional<NetMessage> Await(RoomLink& link, Kind kind) {
    std::optional<NetMessage> found;
    Play([&] {
      while (auto message = link.Receive()) {
        if (message->kind == kind) found = std::move(message);
        if (found) return true;
      }
      return false;
    });
    return found;
  }
  void ConnectHere(const std::string& user) {
    Net::Connect(OpenServiceLink("127.0.0.1", server->Port()), user, "1");
    ASSERT_TRUE(Play([] { return Net::IsConnected(); }));
  }

  std::unique_ptr<RoomServer> server = std::make_unique<RoomServer>("127.0.0.1", 0);
  std::vector<std::unique_ptr<RoomLink>> peers;
  std::vector<std::string> disconnections, refusals;
};

TEST_F(OnlineClientTest, TheMastersSceneIsFollowedAndWhatCameAfterItLandsInIt) {
  RoomLink& bob = Peer("bob");
  bob.Send({.kind = Kind::kJoinOrCreate, .name = "OnlineMap3", .data = 10});
  ASSERT_TRUE(Await(bob, Kind::kWelcome));
  bob.Send({.kind = Kind::kScene, .name = "Arena"});
  bob.Send({Kind::kSpawn, "Pawn", {1, 1}, At({4, 0, 0})});
  bob.Send({Kind::kCall, "Say", {1, 1}, Json::Array({5}), CallTarget::kAllBuffered});

  ConnectHere("ada");
  Net::JoinOrCreate("OnlineMap3", 10);
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == "Arena" && FindFirst<Ears>(); }));
  Play([] { return false; }, 0.2);
  const Ears* copy = FindFirst<Ears>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->heard, std::vector{5});
  EXPECT_EQ(Net::RoomName(), "OnlineMap3");
  EXPECT_FALSE(Net::IsMaster());
  EXPECT_FALSE(Net::LoadScene("Lobby"));

  bob.Send({.kind = Kind::kLeaveRoom});
  ASSERT_TRUE(Play([] { return Net::IsMaster(); }));
  EXPECT_FALSE(FindFirst<Ears>());
  EXPECT_TRUE(Net::LoadScene("Lobby"));
  EXPECT_TRUE(Play([] { return Scenes::Active().Name() == "Lobby"; }));
  RoomLink& cyd = Peer("cyd");
  cyd.Send({.kind = Kind::kJoinOrCreate, .name = "OnlineMap3", .data = 10});
  const auto scene = Await(cyd, Kind::kScene);
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->name, "Lobby");
  EXPECT_TRUE(disconnections.empty());
}

TEST_F(OnlineClientTest, LeavingARoomKeepsTheConnectionAndAFullRoomSaysWhy) {
  ConnectHere("ada");
  Net::JoinOrCreate("OnlineMap1", 10);
  ASSERT_TRUE(Play([] { return Net::InRoom(); }));
  EXPECT_TRUE(Net::IsMaster());
  const Ref<Object> mine = Net::Spawn("Pawn", {}, {});
  RoomLink& bob = Peer("bob");
  bob.Send({.kind = Kind::kCreateRoom, .data = 1});
  ASSERT_TRUE(Await(bob, Kind::kWelcome));

  int left = 0;
  Net::Left().Bind([&] { ++left; });
  Net::LeaveRoom();
  EXPECT_EQ(left, 1);
  Net::JoinRandom();  // Bob's room is full; there is no other.
  ASSERT_TRUE(Play([this] { return !refusals.empty(); }));
  EXPECT_FALSE(mine);
  EXPECT_EQ(refusals, std::vector<std::string>{"no room has space"});
  EXPECT_TRUE(Net::IsConnected());

  Net::JoinOrCreate("OnlineMap1", 10);
  ASSERT_TRUE(Play([] { return Net::InRoom(); }));
  EXPECT_EQ(Net::LocalPlayer().number, 1);  // A new room of that name: the old one went with its last player.

  server.reset();
  ASSERT_TRUE(Play([this] { return !disconnections.empty(); }));
  EXPECT_EQ(disconnections, std::vector<std::string>{"the room service stopped"});
  EXPECT_FALSE(Net::IsConnected());
  EXPECT_FALSE(Net::InRoom());
}

TEST_F(OnlineClientTest, OnThisMachineTheServiceIsStartedWhenNobodyAnswers) {
  server.reset();
  const int port = FreePort();
  Net::SetService({.host = "127.0.0.1", .port = port});
  Net::Connect("ada", "1");
  ASSERT_TRUE(Play([this] { return !disconnections.empty(); }));
  EXPECT_EQ(disconnections.back(), fmt::format("nobody answers at 127.0.0.1:{}", port));

  Net::SetService({.host = "127.0.0.1", .port = port, .program = ROOMS_PROGRAM, .idleExit = 1});
  Net::Connect("ada", "1");
  ASSERT_TRUE(Play([] { return Net::IsConnected(); }, 10));
  Net::JoinOrCreate("OnlineMap2", 10);
  EXPECT_TRUE(Play([] { return Net::InRoom(); }));

  // With nobody left, the program it started stops by itself.
  Net::Disconnect();
  Play([] { return false; }, 2);
  Net::SetService({.host = "127.0.0.1", .port = port});
  Net::Connect("ada", "1");
  ASSERT_TRUE(Play([this] { return disconnections.size() == 2; }));
  EXPECT_FALSE(Net::IsConnected());
}

}  // namespace
