// What the room service costs on loopback: the round trip of a call, and the traffic of ten players driving.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/room_core.h"
#include "engine/net/room_server.h"
#include "engine/net/service_link.h"

using namespace engine;

namespace {

using Kind = NetMessage::Kind;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 10;
constexpr int kRoundTrips = 200;
constexpr double kDrivingSeconds = 5;
constexpr auto kPoseInterval = std::chrono::milliseconds(100);  // As a networked object sends its pose.

/// Every player's messages of that kind since the last call, and those of the others dropped.
std::vector<std::vector<NetMessage>> Pump(std::vector<std::unique_ptr<RoomLink>>& players, Kind kind) {
  std::vector<std::vector<NetMessage>> heard(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i]->Flush();
    while (auto message = players[i]->Receive()) {
      if (message->kind == kind) heard[i].push_back(std::move(*message));
    }
  }
  return heard;
}

Json PoseAt(float x) { return Json::Record({{"position", Vec3{x, 0.5f, 20.f}}, {"angles", Vec3{0, 90.f, 0}}}); }

}  // namespace

int main() {
  RoomServer server("127.0.0.1", 0);
  std::atomic<bool> stop = false;
  std::thread serving([&] {
    while (!stop) server.Serve(0.001);
  });

  std::vector<std::unique_ptr<RoomLink>> players;
  for (int i = 0; i < kPlayers; ++i) {
    players.push_back(OpenServiceLink("127.0.0.1", server.Port()));
    players.back()->Send({.kind = Kind::kHello,
                          .name = fmt::format("player{}", i),
                          .data = Json::Record({{"wire", RoomCore::kWireVersion}, {"game", "1"}})});
    players.back()->Send({.kind = Kind::kJoinOrCreate, .name = "Bench", .data = kPlayers});
  }
  // The service numbers players in the order their joins reach it, which need not be the order they were sent in.
  std::vector<int> numbers(kPlayers, 0);
  int welcomed = 0;
  for (const auto until = Clock::now() + std::chrono::seconds(5); welcomed < kPlayers && Clock::now() < until;) {
    const auto heard = Pump(players, Kind::kWelcome);
    for (int i = 0; i < kPlayers; ++i) {
      if (heard[i].empty()) continue;
      numbers[i] = heard[i].front().sender;
      ++welcomed;
    }
  }
  if (welcomed < kPlayers) {
    fmt::print("rooms: only {} of {} players got into the room\n", welcomed, kPlayers);
    stop = true;
    serving.join();
    return 1;
  }

  std::vector<double> trips;
  for (int i = 0; i < kRoundTrips; ++i) {
    const auto start = Clock::now();
    players[0]->Send({Kind::kCall, "Ping", {numbers[0], 1}, Json::Array({i})});
    bool answered = false;
    while (!answered && Clock::now() - start < std::chrono::seconds(2)) {
      const auto heard = Pump(players, Kind::kCall);
      if (std::ranges::any_of(heard[1], [](const NetMessage& call) { return call.name == "Ping"; })) {
        players[1]->Send({Kind::kCall, "Pong", {numbers[1], 1}, Json::Array({i})});
      }
      answered = std::ranges::any_of(heard[0], [](const NetMessage& call) { return call.name == "Pong"; });
    }
    if (answered) trips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(trips);

  const std::uint64_t sentBefore = server.BytesSent(), receivedBefore = server.BytesReceived();
  const auto start = Clock::now();
  auto nextPose = start;
  float x = 0;
  int posesSent = 0, posesHeard = 0;
  while (Clock::now() - start < std::chrono::duration<double>(kDrivingSeconds)) {
    if (Clock::now() >= nextPose) {
      nextPose += kPoseInterval;
      x += 1.f;
      for (int i = 0; i < kPlayers; ++i) players[i]->Send({Kind::kPose, "", {numbers[i], 1}, PoseAt(x)});
      posesSent += kPlayers;
    }
    for (const auto& heard : Pump(players, Kind::kPose)) posesHeard += int(heard.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last poses may still be on their way; the rest must have reached every other player.
  for (const auto until = Clock::now() + std::chrono::milliseconds(200); Clock::now() < until;) {
    for (const auto& heard : Pump(players, Kind::kPose)) posesHeard += int(heard.size());
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double sent = double(server.BytesSent() - sentBefore) / seconds / 1024;
  const double received = double(server.BytesReceived() - receivedBefore) / seconds / 1024;
  stop = true;
  serving.join();

  if (trips.empty()) {
    fmt::print("rooms: no call came back\n");
    return 1;
  }
  fmt::print("rooms: a call's round trip on loopback: median {:.2f} ms, p99 {:.2f} ms ({} of {} answered)\n",
             trips[trips.size() / 2], trips[std::min(trips.size() - 1, trips.size() * 99 / 100)], trips.size(),
             kRoundTrips);
  const int posesDue = posesSent * (kPlayers - 1);
  fmt::print(
      "rooms: {} players driving, a pose each {} ms: the service sends {:.1f} KiB/s and receives {:.1f} KiB/s "
      "({} of {} poses reached the other players)\n",
      kPlayers, kPoseInterval.count(), sent, received, posesHeard, posesDue);
  // Poses travel unreliable, and loopback loses almost none: far fewer means that the traffic above is not theirs.
  constexpr double kLeastShareHeard = 0.9;
  if (posesHeard < kLeastShareHeard * posesDue) {
    fmt::print("rooms: too few poses arrived for the traffic to be that of players driving\n");
    return 1;
  }
}
