// A room server in this process and bare players in its rooms, beside the game played in real time.
#pragma once

#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/net_message.h"
#include "engine/net/room_core.h"
#include "engine/net/room_server.h"
#include "engine/net/service_link.h"
#include "game/online/launcher.h"
#include "support/engine_test.h"

class OnlineRoomTest : public EngineTest {
 protected:
  using Kind = engine::NetMessage::Kind;
  using Clock = std::chrono::steady_clock;
  using RoomLink = engine::RoomLink;
  using RoomServer = engine::RoomServer;

  /// Runs frames in real time, serving the room server between them, until `done` holds; false after `seconds`.
  bool Play(const std::function<bool()>& done, double seconds = 20) {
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
  /// Another player, as a bare link in the room of that name; their number follows the order of joining.
  RoomLink& Peer(const std::string& user, const std::string& room) {
    peers.push_back(engine::OpenServiceLink("127.0.0.1", server->Port()));
    RoomLink& peer = *peers.back();
    peer.Send({.kind = Kind::kHello,
               .name = user,
               .data = engine::Json::Record({{"wire", engine::RoomCore::kWireVersion}, {"game", "1"}})});
    peer.Send({.kind = Kind::kJoinOrCreate, .name = room, .data = Launcher::kRoomLimit});
    bool welcomed = false;
    Play([&] {
      while (auto message = peer.Receive()) welcomed = welcomed || message->kind == Kind::kWelcome;
      return welcomed;
    });
    EXPECT_TRUE(welcomed) << user;
    return peer;
  }
  /// The last value of each property that the peer heard the player of that number publish.
  static void Hear(RoomLink& peer, int number, std::map<std::string, engine::Json>& heard) {
    while (auto message = peer.Receive()) {
      if (message->kind != Kind::kProperties || message->sender != number) continue;
      for (std::size_t i = 0; i < message->data.Names().size(); ++i)
        heard[message->data.Names()[i]] = message->data.Items()[i];
    }
  }

  std::unique_ptr<RoomServer> server = std::make_unique<RoomServer>("127.0.0.1", 0);
  std::vector<std::unique_ptr<RoomLink>> peers;
};
