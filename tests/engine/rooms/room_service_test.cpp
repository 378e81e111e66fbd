// The room service as a program: started on a free port of this machine, played against, fuzzed and stopped.
#include <enet/enet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <regex>
#include <thread>

#include "engine/net/net_wire.h"
#include "engine/net/room_core.h"
#include "engine/net/room_server.h"
#include "engine/net/service_link.h"

using namespace engine;

namespace {

using Kind = NetMessage::Kind;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(5);  ///< For anything that should happen at once.

/// The program, with its standard output read line by line.
class RoomsProgram {
 public:
  explicit RoomsProgram(std::vector<std::string> options) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    std::vector<std::string> words{ROOMS_PROGRAM};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
    fcntl(output_, F_SETFL, O_NONBLOCK);
  }
  ~RoomsProgram() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(output_);
  }

  /// The port it listens on, 0 when it did not say within a few seconds.
  int Port() {
    static const std::regex kListening(R"(listening 127\.0\.0\.1:(\d+))");
    std::smatch match;
    const std::string line = LineMatching("listening");
    return std::regex_search(line, match, kListening) ? std::stoi(match[1]) : 0;
  }

  /// The first line read from now that holds the text; empty when none came within a few seconds.
  std::string LineMatching(const std::string& text) {
    const auto until = Clock::now() + kPatience;
    while (Clock::now() < until) {
      for (; seen_ < lines_.size(); ++seen_) {
        if (lines_[seen_].find(text) != std::string::npos) return lines_[seen_++];
      }
      ReadSome(50);
    }
    return {};
  }

  /// Its exit code once it has exited, -1 when it did not within a few seconds.
  int Exit(int signal = 0) {
    if (signal) kill(pid_, signal);
    const auto until = Clock::now() + kPatience;
    int status = 0;
    while (Clock::now() < until) {
      ReadSome(0);
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        ReadSome(0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(10'000);
    }
    return -1;
  }

  bool IsRunning() { return !exited_ && waitpid(pid_, nullptr, WNOHANG) == 0; }

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  void ReadSome(int milliseconds) {
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) return;
    char buffer[4096];
    for (ssize_t got; (got = read(output_, buffer, sizeof buffer)) > 0;) partial_.append(buffer, std::size_t(got));
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
      lines_.push_back(partial_.substr(0, end));
    }
  }

  pid_t pid_ = -1;
  int output_ = -1;
  bool exited_ = false;
  std::string partial_;
  std::vector<std::string> lines_;
  std::size_t seen_ = 0;
};

/// A player's line to the service, as the game has it.
class Player {
 public:
  Player(int port, std::string user) : link_(OpenServiceLink("127.0.0.1", port)) {
    Send({.kind = Kind::kHello,
          .name = std::move(user),
          .data = Json::Record({{"wire", RoomCore::kWireVersion}, {"game", "1"}})});
  }

  void Send(NetMessage message) {
    link_->Send(std::move(message));
    link_->Flush();
  }
  /// Takes what arrived and keeps it.
  void Pump() {
    link_->Flush();
    while (auto message = link_->Receive()) heard.push_back(std::move(*message));
  }
  /// Waits a few seconds at most for a message that passes the test, and takes it.
  std::optional<NetMessage> Await(const std::function<bool(const NetMessage&)>& test) {
    const auto until = Clock::now() + kPatience;
    while (Clock::now() < until) {
      Pump();
      const auto found = std::ranges::find_if(heard, test);
      if (found != heard.end()) {
        NetMessage message = *found;
        heard.erase(found);
        return message;
      }
      if (link_->Broken()) return std::nullopt;
      usleep(2'000);
    }
    return std::nullopt;
  }
  std::optional<NetMessage> Await(Kind kind) {
    return Await([kind](const NetMessage& message) { return message.kind == kind; });
  }
  /// Its player number, 0 when no welcome came.
  int Enter(const std::string& room) {
    Send({.kind = Kind::kJoinOrCreate, .name = room, .data = 10});
    const auto welcome = Await(Kind::kWelcome);
    return welcome ? welcome->sender : 0;
  }
  /// Why the line is gone, waiting that long at most for it to go.
  std::optional<std::string> Broken(Clock::duration patience = kPatience) {
    const auto until = Clock::now() + patience;
    while (!link_->Broken() && Clock::now() < until) {
      Pump();
      usleep(2'000);
    }
    return link_->Broken();
  }

  std::vector<NetMessage> heard;

 private:
  std::unique_ptr<RoomLink> link_;
};

Json At(Vec3 position) { return Json::Record({{"position", position}, {"angles", Vec3{}}}); }

TEST(RoomService, TwoPlayersMeetCallEachOtherLeaveAndComeBackUntilTheServiceStops) {
  RoomsProgram program({"--port", "0", "--idle-exit", "30"});
  const int port = program.Port();
  ASSERT_GT(port, 0);
  Player ada(port, "ada"), bob(port, "bob");
  ASSERT_EQ(ada.Enter("OnlineMap1"), 1);
  ASSERT_EQ(bob.Enter("OnlineMap1"), 2);
  EXPECT_NE(program.LineMatching("bob joined \"OnlineMap1\" as player 2"), "");

  ada.Send({Kind::kSpawn, "Pawn", {1, 1}, At({1, 2, 3})});
  ada.Send({Kind::kCall, "Say", {1, 1}, Json::Array({7}), CallTarget::kAll});
  const auto isSay = [](const NetMessage& message) { return message.kind == Kind::kCall && message.name == "Say"; };
  const auto heardByBob = bob.Await(isSay);
  ASSERT_TRUE(heardByBob);
  EXPECT_EQ(heardByBob->sender, 1);
  EXPECT_EQ(heardByBob->data.Items().at(0).AsInt(), 7);
  EXPECT_TRUE(ada.Await(isSay));

  bob.Send({.kind = Kind::kLeaveRoom});
  EXPECT_TRUE(bob.Await(Kind::kLeaveRoom));
  const auto left = ada.Await(Kind::kLeft);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->sender, 2);
  EXPECT_NE(program.LineMatching("bob left \"OnlineMap1\""), "");
  EXPECT_EQ(bob.Enter("OnlineMap1"), 3);  // On the same connection.
  EXPECT_TRUE(bob.Await(Kind::kSpawn));

  EXPECT_EQ(program.Exit(SIGTERM), 0);
  EXPECT_EQ(ada.Broken(), "the room service stopped");
  EXPECT_EQ(bob.Broken(), "the room service stopped");
}

TEST(RoomService, StopsOnEitherSignalOrWhenNobodyCame) {
  for (const int signal : {SIGINT, SIGTERM}) {
    RoomsProgram program({"--port", "0"});
    ASSERT_GT(program.Port(), 0);
    EXPECT_EQ(program.Exit(signal), 0) << signal;
  }
  RoomsProgram idle({"--port", "0", "--idle-exit", "0.2"});
  ASSERT_GT(idle.Port(), 0);
  EXPECT_EQ(idle.Exit(), 0);
  EXPECT_NE(idle.Lines().back().find("nobody came"), std::string::npos);
}

/// Raw packets, such as no client of ours would send.
class Attacker {
 public:
  explicit Attacker(int port) : host_(enet_host_create(nullptr, 1, NetWire::kChannels, 0, 0)) {
    ReadyNetwork();
    enet_address_set_host(&address_, "127.0.0.1");
    address_.port = enet_uint16(port);
  }
  ~Attacker() { enet_host_destroy(host_); }

  /// Connects again once cut, without waiting: the honest players are served in the same loop.
  void Send(const std::string& bytes, int channel) {
    Pump();
    if (!peer_) {
      peer_ = enet_host_connect(host_, &address_, NetWire::kChannels, 0);
      up_ = false;
    }
    if (!peer_ || !up_ || bytes.empty()) return;
    const enet_uint32 flags = channel == NetWire::kOrderedChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
    enet_peer_send(peer_, enet_uint8(channel), enet_packet_create(bytes.data(), bytes.size(), flags));
    ++sent;
    Pump();
  }

  int cuts = 0, sent = 0;

 private:
  void Pump() {
    ENetEvent event;
    while (peer_ && enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) up_ = true;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        peer_ = nullptr;
        ++cuts;
      }
    }
  }

  ENetHost* host_;
  ENetAddress address_{};
  ENetPeer* peer_ = nullptr;
  bool up_ = false;
};

// The honest players play as the game does, a packet a frame and a pose beside it, while a stranger sends garbage and
// a player of the room forges, each many packets a frame: the honest hear every call, in order.
TEST(RoomService, MalformedOversizedAndForgedPacketsChangeNothingForTheHonestPlayers) {
  constexpr auto kFrame = std::chrono::milliseconds(16);
  constexpr auto kFuzzing = std::chrono::seconds(3);
  constexpr int kHostilePerFrame = 12;  ///< Of each kind: garbage from the stranger, forgeries from the player.
  RoomsProgram program({"--port", "0", "--idle-exit", "30"});
  const int port = program.Port();
  ASSERT_GT(port, 0);
  Player ada(port, "ada"), bob(port, "bob"), forger(port, "forger");
  ASSERT_EQ(ada.Enter("OnlineMap1"), 1);
  ASSERT_EQ(bob.Enter("OnlineMap1"), 2);
  ASSERT_EQ(forger.Enter("OnlineMap1"), 3);
  ada.Send({Kind::kSpawn, "Pawn", {1, 1}, At({})});

  const std::string good = NetWire::Write(std::vector<NetMessage>{{Kind::kCall, "Say", {1, 1}, Json::Array({1})}});
  const std::vector<NetMessage> forgeries{
      {Kind::kPose, "", {1, 1}, At({-99, 0, 0})},
      {Kind::kSpawn, "Pawn", {1, 2}, At({-99, 0, 0})},
      {.kind = Kind::kScene, .name = "Elsewhere"},
      {.kind = Kind::kProperties, .data = Json::Record({{"_Rim", -99}}), .sender = 1},
      {.kind = Kind::kNickname, .name = "ada", .sender = 1},
      {Kind::kPose, "", {0, 5}, At({-99, 0, 0})},
  };
  std::mt19937 random(24);
  const auto garbage = [&]() {
    std::string bytes;
    switch (random() % 3) {
      case 0:
        for (std::size_t i = random() % 300 + 1; i > 0; --i) bytes.push_back(char(random()));
        break;
      case 1:
        bytes = "[" + good + std::string(NetWire::kLargestFromClient, ' ') + "]";
        break;
      default:
        bytes = good;
        bytes[random() % bytes.size()] = char(random());
        break;
    }
    return bytes;
  };
  Attacker attacker(port);
  int ticks = 0, forged = 0;
  const auto start = Clock::now();
  for (auto frame = start; Clock::now() < start + kFuzzing; frame += kFrame) {
    for (int i = 0; i < kHostilePerFrame; ++i, ++forged) {
      attacker.Send(garbage(), int(random() % NetWire::kChannels));
      forger.Send(forgeries[random() % forgeries.size()]);
    }
    ada.Send({Kind::kCall, "Tick", {1, 1}, Json::Array({ticks++})});
    ada.Send({Kind::kPose, "", {1, 1}, At({1, 0, 0})});
    bob.Pump();
    std::this_thread::sleep_until(frame + kFrame);
  }
  const auto isLastTick = [last = ticks - 1](const NetMessage& message) {
    return message.name == "Tick" && message.data.Items().at(0).AsInt() == last;
  };
  ASSERT_TRUE(bob.Await(isLastTick)) << bob.Broken().value_or("connected");

  int next = 0, spawns = 0;
  for (const NetMessage& message : bob.heard) {
    if (message.kind == Kind::kSpawn) {
      ++spawns;
      EXPECT_EQ(message.view, (ViewId{1, 1}));
    }
    if (message.name == "Tick") {
      EXPECT_EQ(message.data.Items().at(0).AsInt(), next++);
    }
    EXPECT_NE(message.kind, Kind::kScene);
    if (message.kind == Kind::kPose) {
      EXPECT_EQ(message.data["position"].AsVec3()->x, 1.f);
    }
    if (message.kind == Kind::kProperties || message.kind == Kind::kNickname) {
      EXPECT_EQ(message.sender, 3);
    }
  }
  EXPECT_EQ(next, ticks - 1);
  EXPECT_EQ(spawns, 1);
  EXPECT_GT(attacker.cuts, 0);
  EXPECT_NE(program.LineMatching("cut"), "");
  EXPECT_TRUE(program.IsRunning());
  EXPECT_EQ(forger.Enter("OnlineMap1"), 4);  // The forger was never cut: it only broke rules, not the wire.
  std::printf("%d calls served beside %d malformed packets, %d cuts and %d forgeries\n", ticks, attacker.sent,
              attacker.cuts, forged);
}

// A player of the room who sends as fast as the network lets it, beside two who play as the game does, a packet a
// frame: the flood is cut, and the others hear every call in order, on time.
TEST(RoomService, AFloodingClientIsCutAndTheHonestPlayersGoOnBeingServed) {
  constexpr auto kFrame = std::chrono::milliseconds(16);
  constexpr auto kPlaying = std::chrono::seconds(3);
  RoomsProgram program({"--port", "0", "--idle-exit", "30"});
  const int port = program.Port();
  ASSERT_GT(port, 0);
  Player ada(port, "ada"), bob(port, "bob"), flooder(port, "flooder");
  ASSERT_EQ(ada.Enter("OnlineMap1"), 1);
  ASSERT_EQ(bob.Enter("OnlineMap1"), 2);
  ASSERT_EQ(flooder.Enter("OnlineMap1"), 3);

  int ticks = 0, flooded = 0;
  bool cut = false;
  const auto start = Clock::now();
  for (auto frame = start; Clock::now() < start + kPlaying; frame += kFrame) {
    // Each of its packets is well formed, and harmless but for how many there are.
    for (int i = 0; i < 200 && !cut; ++i, ++flooded) {
      flooder.Send({Kind::kCall, "Spam", {3, 1}, Json::Array({flooded}), CallTarget::kOthers});
    }
    cut = cut || flooder.Broken(std::chrono::seconds(0)).has_value();
    ada.Send({Kind::kCall, "Tick", {1, 1}, Json::Array({ticks++})});
    bob.Pump();
    std::this_thread::sleep_until(frame + kFrame);
  }
  const auto isLastTick = [last = ticks - 1](const NetMessage& message) {
    return message.name == "Tick" && message.data.Items().at(0).AsInt() == last;
  };
  ASSERT_TRUE(bob.Await(isLastTick)) << bob.Broken().value_or("connected");
  EXPECT_TRUE(cut) << flooded << " packets sent in " << kPlaying.count() << " s";
  EXPECT_NE(program.LineMatching("cut: sends more than the service takes"), "");
  int next = 0, spam = 0;
  for (const NetMessage& message : bob.heard) {
    if (message.name == "Tick") {
      EXPECT_EQ(message.data.Items().at(0).AsInt(), next++);
    }
    if (message.name == "Spam") ++spam;
  }
  EXPECT_EQ(next, ticks - 1);  // The last was taken by the wait.
  EXPECT_LT(spam, flooded);
  EXPECT_EQ(ada.Enter("OnlineMap1"), 4) << "the honest player is still connected";
  std::printf("%d packets of a flood cut after %d reached the room; %d calls served beside them\n", flooded, spam,
              ticks);
}

}  // namespace

namespace {

TEST(RoomService, AConnectionThatSaysNoHelloIsCut) {
  RoomServer server("127.0.0.1", 0, 0.2);
  std::vector<std::string> log;
  server.log = [&log](std::string_view line) { log.emplace_back(line); };
  Attacker silent(server.Port());
  Player honest(server.Port(), "ada");
  silent.Send("", NetWire::kOrderedChannel);  // Connects, and sends nothing.
  const auto until = Clock::now() + kPatience;
  while (silent.cuts == 0 && Clock::now() < until) {
    server.Serve(0.01);
    silent.Send("", NetWire::kOrderedChannel);
    honest.Pump();
  }
  EXPECT_EQ(silent.cuts, 1);
  EXPECT_EQ(server.ConnectionCount(), 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].ends_with(" cut: said no hello")) << log[0];
}

}  // namespace
