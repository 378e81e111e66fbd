/*
 * Carries the room core's messages over ENet and cuts connections that stay silent, send too much
 * or send malformed packets. Serve takes network events, Handle turns them into calls on the core,
 * and the core answers through Deliver, Cut and Note. Deliver just fills outboxes, which are sent
 * after each event, so messages for one connection can share packets. A connection counts as live
 * while it is in peers_; once cut it is gone from there, and what still arrives from it is passed
 * over.
 */
#include "engine/net/room_server.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/net/net_wire.h"
#include "engine/net/room_core.h"
#include "engine/net/service_link.h"

namespace engine {
namespace {

using Kind = NetMessage::Kind;

constexpr std::size_t kMostConnections = 256;
/// What the network library puts together before the wire reads it: a little more than a client may send, so that a
/// packet just too large is read and its sender cut, while a huge one is never assembled.
constexpr std::size_t kLargestAssembled = 4 * NetWire::kLargestFromClient;
constexpr std::size_t kMostWaiting = 1024 * 1024;  ///< Bytes received and not yet handled, for all connections.
constexpr int kStoppingMilliseconds = 300;         ///< To say goodbye.

using Clock = std::chrono::steady_clock;

/// What one connection may send: each packet takes from three budgets, which fill again at a steady rate up to a
/// burst. A game sends a packet a frame, with a few messages and some hundreds of bytes in it, far below the rates;
/// a client that empties a budget floods the service and is cut, before it slows the others down.
class Allowance {
 public:
  static constexpr double kPacketsPerSecond = 5000, kPacketBurst = 5000;
  static constexpr double kMessagesPerSecond = 20000, kMessageBurst = 20000;
  static constexpr double kBytesPerSecond = 2 * 1024 * 1024, kByteBurst = 4 * 1024 * 1024;

  /// False once any budget has run out.
  bool Take(std::size_t bytes, std::size_t messages) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - filled_).count();
    filled_ = now;
    // Refills up to the burst, then pays for this packet. From a full budget, 5000 packets at one
    // instant leave 0 and pass, the next leaves -1 and fails; 0.1 s of quiet gives back 500.
    packets_ = std::min(kPacketBurst, packets_ + seconds * kPacketsPerSecond) - 1;
    messages_ = std::min(kMessageBurst, messages_ + seconds * kMessagesPerSecond) - double(messages);
    bytes_ = std::min(kByteBurst, bytes_ + seconds * kBytesPerSecond) - double(bytes);
    return packets_ >= 0 && messages_ >= 0 && bytes_ >= 0;
  }

 private:
  // Budgets start full, so a new connection can send a burst at once.
  double packets_ = kPacketBurst, messages_ = kMessageBurst, bytes_ = kByteBurst;
  Clock::time_point filled_ = Clock::now();
};

}  // namespace

// Owns the ENet host and the room core, and is the outlet that the core answers to.
class RoomServer::Outlet : public RoomOutlet {
 public:
  Outlet(RoomServer& server, const std::string& bind, int port, double helloSeconds)
      : server_(server), helloTime_(std::chrono::milliseconds(int(helloSeconds * 1000))) {
    ReadyNetwork();
    ENetAddress address{};
    address.port = enet_uint16(port);
    // Tests the int, because the cast above wraps: 65536 would become port 0.
    if (port < 0 || port > 65535 || enet_address_set_host(&address, bind.c_str()) != 0) {
      throw std::runtime_error(fmt::format("no such address: {}:{}", bind, port));
    }
    // The two zeros set no limit on incoming and outgoing bandwidth.
    host_ = enet_host_create(&address, kMostConnections, NetWire::kChannels, 0, 0);
    if (!host_) throw std::runtime_error(fmt::format("{}:{} is taken or not this machine's", bind, port));
    host_->maximumPacketSize = kLargestAssembled;
    host_->maximumWaitingData = kMostWaiting;
    ENetAddress bound{};
    // Port 0 lets the system choose a free one, so the port in use is read back from the socket.
    enet_socket_get_address(host_->socket, &bound);
    bind_ = bind;
    port_ = bound.port;
  }

  ~Outlet() override {
    for (auto& [connection, peer] : peers_) enet_peer_disconnect(peer, unsigned(NetFarewell::kStopping));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStoppingMilliseconds);
    ENetEvent event;
    // Waits for the peers to confirm, but no longer than kStoppingMilliseconds, so one that no
    // longer answers cannot hold up the shutdown.
    while (!peers_.empty() && std::chrono::steady_clock::now() < until) {
      if (enet_host_service(host_, &event, 10) <= 0) continue;
      // A received packet belongs to the caller, so it has to be freed even though nobody reads it
      // now.
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) peers_.erase(ConnectionOf(event.peer));
    }
    enet_host_destroy(host_);
  }

  std::string Address() const { return fmt::format("{}:{}", bind_, port_); }
  int Port() const { return port_; }
  int ConnectionCount() const { return int(peers_.size()); }
  int RoomCount() const { return core_.RoomCount(); }
  std::uint64_t BytesSent() const { return host_->totalSentData; }
  std::uint64_t BytesReceived() const { return host_->totalReceivedData; }

  void Serve(double seconds) {
    ENetEvent event;
    int wait = int(seconds * 1000);
    // Just the first call waits. Serve(0.05) sleeps up to 50 ms for an event, then takes whatever
    // else is ready without waiting. A negative time counts as 0.
    while (enet_host_service(host_, &event, enet_uint32(std::max(wait, 0))) > 0) {
      wait = 0;
      Handle(event);
      SendOutboxes();
    }
    SendOutboxes();
    // Comes after the events, so a hello that arrived during this call still counts.
    CutTheSilent();
  }

 private:
  void CutTheSilent() {
    const auto now = std::chrono::steady_clock::now();
    // Gathered first and erased after the loop, since erasing an entry while walking the map would
    // break the iteration.
    std::vector<int> silent;
    for (const auto& [connection, opened] : opened_) {
      if (core_.HasGreeted(connection) || !peers_.contains(connection)) {
        silent.push_back(connection);  // Done with either way.
      } else if (now - opened > helloTime_) {
        // The core has to forget the connection before Cut; Read keeps the same order.
        core_.Close(connection);
        Cut(connection, "said no hello");
        silent.push_back(connection);
      }
    }
    for (const int connection : silent) opened_.erase(connection);
  }

  struct Outbox {
    // Two lists because poses travel on a channel of their own, so the order between a pose and
    // other messages is not kept.
    std::vector<NetMessage> ordered, poses;
  };

  void Handle(const ENetEvent& event) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        // Each connection gets a new number, so even when ENet reuses a peer for someone else, the
        // old number does not come to mean them.
        const int connection = ++lastConnection_;
        // The number itself is stored in the pointer, so there is nothing to free.
        event.peer->data = reinterpret_cast<void*>(std::intptr_t(connection));
        peers_[connection] = event.peer;
        opened_[connection] = std::chrono::steady_clock::now();
        core_.Open(connection);
        return;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        Read(ConnectionOf(event.peer), event.packet);
        // Comes after Read, which looks straight into the packet's bytes.
        enet_packet_destroy(event.packet);
        return;
      case ENET_EVENT_TYPE_DISCONNECT: {
        const int connection = ConnectionOf(event.peer);
        // A connection that was cut is already out of peers_ and closed in the core, so its later
        // disconnect just clears what is left.
        if (peers_.erase(connection)) core_.Close(connection);
        outboxes_.erase(connection);
        allowances_.erase(connection);
        return;
      }
      default:
        return;
    }
  }

  void Read(int connection, const ENetPacket* packet) {
    if (!peers_.contains(connection)) return;
    const std::string_view bytes(reinterpret_cast<const char*>(packet->data), packet->dataLength);
    std::string why;
    std::optional<std::vector<NetMessage>> messages = NetWire::Read(bytes, NetWire::kLargestFromClient, &why);
    if (!messages) {
      core_.Close(connection);
      return Cut(connection, why);
    }
    // Charged after parsing, because the number of messages is part of the price. The first packet
    // of a connection creates its allowance.
    if (!allowances_[connection].Take(bytes.size(), messages->size())) {
      core_.Close(connection);
      return Cut(connection, "sends more than the service takes");
    }
    for (NetMessage& message : *messages) {
      // The core may refuse one message and cut the connection in the middle of a packet; the rest
      // is then dropped.
      if (!peers_.contains(connection)) return;
      core_.Take(connection, std::move(message));
    }
  }

  void Deliver(int connection, const NetMessage& message) override {
    // Nothing is sent here, so the core can call this while it walks a room's members.
    Outbox& outbox = outboxes_[connection];
    (message.kind == Kind::kPose ? outbox.poses : outbox.ordered).push_back(message);
  }

  void Cut(int connection, std::string_view why) override {
    const auto peer = peers_.find(connection);
    if (peer == peers_.end()) return;
    Note(fmt::format("connection {} cut: {}", connection, Printable(std::string(why))));
    // Sent now because the peer leaves peers_ below, and SendOutboxes serves just those still in
    // it.
    SendOutbox(connection, peer->second);
    // After what is queued for it, such as the refusal.
    enet_peer_disconnect_later(peer->second, unsigned(NetFarewell::kRefused));
    peers_.erase(peer);
    allowances_.erase(connection);
  }

  void Note(std::string_view line) override {
    if (server_.log) server_.log(line);
  }

  void SendOutboxes() {
    for (const auto& [connection, peer] : peers_) SendOutbox(connection, peer);
    // Drops what is left for connections that are no longer in peers_.
    outboxes_.clear();
  }

  void SendOutbox(int connection, ENetPeer* peer) {
    const auto found = outboxes_.find(connection);
    if (found == outboxes_.end()) return;
    const auto put = [peer](const std::vector<NetMessage>& messages, int channel, enet_uint32 flags) {
      for (const std::string& packet : NetWire::WriteAll(messages, NetWire::kLargestFromService)) {
        // ENet copies the bytes into its packet, so the string may go at the end of the loop.
        enet_peer_send(peer, enet_uint8(channel), enet_packet_create(packet.data(), packet.size(), flags));
      }
    };
    // Goes first, so a spawn is handed over before a pose of the same batch, though on separate
    // channels they may still arrive the other way round.
    put(found->second.ordered, NetWire::kOrderedChannel, ENET_PACKET_FLAG_RELIABLE);
    put(found->second.poses, NetWire::kPoseChannel, 0);
    outboxes_.erase(found);
  }

  static int ConnectionOf(const ENetPeer* peer) { return int(reinterpret_cast<std::intptr_t>(peer->data)); }

  RoomServer& server_;
  std::chrono::milliseconds helloTime_;
  ENetHost* host_ = nullptr;
  std::string bind_;
  int port_ = 0;
  int lastConnection_ = 0;
  std::map<int, ENetPeer*> peers_;
  std::map<int, Outbox> outboxes_;
  std::map<int, std::chrono::steady_clock::time_point> opened_;  ///< Until they say hello.
  std::map<int, Allowance> allowances_;
  // Declared last, so it is made after the maps its callbacks use and destroyed before them.
  RoomCore core_{*this};
};

RoomServer::RoomServer(const std::string& bind, int port, double helloSeconds)
    : outlet_(std::make_unique<Outlet>(*this, bind, port, helloSeconds)) {}

// Defined here, where Outlet is complete. It can take up to kStoppingMilliseconds while the peers
// are told goodbye.
RoomServer::~RoomServer() = default;

std::string RoomServer::Address() const { return outlet_->Address(); }

int RoomServer::Port() const { return outlet_->Port(); }

void RoomServer::Serve(double seconds) { outlet_->Serve(seconds); }

int RoomServer::ConnectionCount() const { return outlet_->ConnectionCount(); }

int RoomServer::RoomCount() const { return outlet_->RoomCount(); }

std::uint64_t RoomServer::BytesSent() const { return outlet_->BytesSent(); }

std::uint64_t RoomServer::BytesReceived() const { return outlet_->BytesReceived(); }

}  // namespace engine
