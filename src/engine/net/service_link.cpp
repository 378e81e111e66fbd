/*
 * Exchanges messages with a room service over one ENet connection that is polled from the game's
 * own calls. Send only queues; Flush packs the queues into packets, Receive hands out messages one
 * by one, and both run Pump, which takes in whatever ENet has ready. Pump in turn calls Flush once
 * the connection stands, so the two call each other. Break records why the line ended, after which
 * Pump and Flush do nothing, though messages already received can still be fetched.
 */
#include "engine/net/service_link.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/net/net_wire.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = NetMessage::Kind;

}  // namespace

// The static runs its initialiser once, even when several threads arrive together. If ENet fails
// to start, the exception leaves it unset and the next call tries again.
void ReadyNetwork() {
  static const bool ready = [] {
    if (enet_initialize() != 0) throw std::runtime_error("the network could not be readied");
    std::atexit(enet_deinitialize);
    return true;
  }();
  (void)ready;
}

struct ServiceLink::Line {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  std::string address;
  bool up = false;
  Clock::time_point deadline;
  std::vector<NetMessage> ordered, poses;  ///< Sent since the last flush.
  std::deque<NetMessage> received;
};

ServiceLink::ServiceLink(const std::string& host, int port) : line_(std::make_unique<Line>()) {
  ReadyNetwork();
  line_->address = fmt::format("{}:{}", host, port);
  line_->deadline = Clock::now() + std::chrono::milliseconds(int(kConnectSeconds * 1000));
  ENetAddress address{};
  address.port = enet_uint16(port);
  line_->host = enet_host_create(nullptr, 1, NetWire::kChannels, 0, 0);
  if (!line_->host) {
    Break("the network is not available");
    return;
  }
  line_->host->maximumPacketSize = NetWire::kLargestFromService;
  // The cast above wraps, so 70000 would become port 4464. The range is therefore tested on the
  // int, before anything connects.
  if (port <= 0 || port > 65535 || enet_address_set_host(&address, host.c_str()) != 0) {
    Break(fmt::format("no such address: {}", line_->address));
    return;
  }
  line_->peer = enet_host_connect(line_->host, &address, NetWire::kChannels, 0);
  if (!line_->peer) Break("the network is not available");
}

ServiceLink::~ServiceLink() {
  if (line_->peer && line_->up) {
    enet_peer_disconnect_now(line_->peer, 0);
    enet_host_flush(line_->host);
  }
  if (line_->host) enet_host_destroy(line_->host);
}

std::unique_ptr<RoomLink> OpenServiceLink(const std::string& host, int port) {
  return std::unique_ptr<RoomLink>(new ServiceLink(host, port));
}

void ServiceLink::Send(NetMessage message) {
  message.sender = 0;
  (message.kind == Kind::kPose ? line_->poses : line_->ordered).push_back(std::move(message));
}

void ServiceLink::Flush() {
  Pump();
  // broken_ matters even when up is true: after a disconnect the peer is null.
  if (!line_->up || broken_) return;
  const auto put = [this](std::vector<NetMessage>& messages, int channel, enet_uint32 flags) {
    for (const std::string& packet : NetWire::WriteAll(messages, NetWire::kLargestFromClient)) {
      enet_peer_send(line_->peer, enet_uint8(channel), enet_packet_create(packet.data(), packet.size(), flags));
    }
    messages.clear();
  };
  // Each list has its own channel because ENet keeps order per channel: resending a lost ordered
  // packet holds up no poses.
  put(line_->ordered, NetWire::kOrderedChannel, ENET_PACKET_FLAG_RELIABLE);
  put(line_->poses, NetWire::kPoseChannel, 0);
  enet_host_flush(line_->host);
}

std::optional<NetMessage> ServiceLink::Receive() {
  if (line_->received.empty()) Pump();
  if (line_->received.empty()) return std::nullopt;
  NetMessage message = std::move(line_->received.front());
  line_->received.pop_front();
  return message;
}

void ServiceLink::Pump() {
  if (broken_) return;
  ENetEvent event;
  while (!broken_ && enet_host_service(line_->host, &event, 0) > 0) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      line_->up = true;
      // A service that hears nothing for a few seconds is gone.
      enet_peer_timeout(line_->peer, 0, 4000, 8000);
      // up has to be true by now, or Flush would return without sending what was queued while
      // connecting.
      Flush();
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const std::string_view bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
      std::string why;
      auto messages = NetWire::Read(bytes, NetWire::kLargestFromService, &why);
      // bytes only views the packet's memory, so this has to come after Read.
      enet_packet_destroy(event.packet);
      if (!messages) {
        Break("the room service sent a malformed packet: " + why);
        enet_peer_disconnect_now(line_->peer, 0);
        return;
      }
      for (NetMessage& message : *messages) line_->received.push_back(std::move(message));
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      const bool stopping = event.data == unsigned(NetFarewell::kStopping);
      if (!line_->up) {
        Break(fmt::format("nobody answers at {}", line_->address));
      } else {
        Break(stopping ? "the room service stopped" : "the connection to the room service was lost");
      }
      line_->peer = nullptr;
    }
  }
  // Tested after the events, so a connection completed in this very call still counts. The limit
  // is 1500 ms from construction.
  if (!line_->up && !broken_ && Clock::now() > line_->deadline) {
    Break(fmt::format("nobody answers at {}", line_->address));
  }
}

void ServiceLink::Break(std::string why) {
  // Keeps the first reason, so that a later consequence cannot hide the cause.
  if (!broken_) broken_ = std::move(why);
}

}  // namespace engine
