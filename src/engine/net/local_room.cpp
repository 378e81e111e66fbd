/*
 * Runs a room in memory by putting a RoomCore behind ordinary RoomLink objects. Connect has the
 * Hall admit a user, which plays the hello and the join against the core as a remote client would,
 * and wraps the connection number in a Link. What a Link sends goes straight into the core, whose
 * replies come back through Deliver into one inbox per connection, where they wait for Receive.
 * All Links share the Hall.
 */
#include "engine/net/local_room.h"

#include <deque>
#include <map>

#include "engine/net/room_core.h"

namespace engine {
namespace {

using Kind = NetMessage::Kind;

constexpr char kGame[] = "local";
// One fixed name, so the first connection creates the room and later ones join it.
constexpr char kRoomName[] = "local";

}  // namespace

/// The rooms with an inbox for each connection.
class LocalRoom::Hall : public RoomOutlet {
 public:
  explicit Hall(int playerLimit) : playerLimit_(playerLimit) {}

  /// 0 when the room is full.
  int Admit(std::string userId) {
    // Counts from 1, which leaves 0 free to mean refusal; numbers are not reused.
    const int connection = ++lastConnection_;
    // The inbox has to exist before the core is called, since Deliver drops messages for a
    // connection without one.
    inboxes_[connection];
    core_.Open(connection);
    core_.Take(connection, {.kind = Kind::kHello,
                            .name = std::move(userId),
                            .data = Json::Record({{"wire", RoomCore::kWireVersion}, {"game", kGame}})});
    core_.Take(connection, {.kind = Kind::kJoinOrCreate, .name = kRoomName, .data = playerLimit_});
    // No inbox here means that the core cut the connection during the calls above.
    const std::deque<NetMessage>* inbox = Inbox(connection);
    const bool refused = !inbox || std::ranges::any_of(*inbox, [](const NetMessage& message) {
      return message.kind == Kind::kJoinFailed;
    });
    if (!refused) return connection;
    Dismiss(connection);
    return 0;
  }

  void Dismiss(int connection) {
    // Closed first, so that anything delivered to this connection while it closes is erased with
    // its inbox.
    core_.Close(connection);
    inboxes_.erase(connection);
  }

  void Pass(int connection, NetMessage message) { core_.Take(connection, std::move(message)); }

  std::optional<NetMessage> Take(int connection) {
    const auto inbox = inboxes_.find(connection);
    if (inbox == inboxes_.end() || inbox->second.empty()) return {};
    NetMessage message = std::move(inbox->second.front());
    inbox->second.pop_front();
    return message;
  }

  std::optional<std::string> WhyCut(int connection) const {
    const auto cut = cuts_.find(connection);
    return cut == cuts_.end() ? std::nullopt : std::optional(cut->second);
  }

 private:
  void Deliver(int connection, const NetMessage& message) override {
    // The answer to the hello only matters on a real connection.
    if (message.kind == Kind::kHello) return;
    if (const auto inbox = inboxes_.find(connection); inbox != inboxes_.end()) inbox->second.push_back(message);
  }
  // Unread messages are lost with the inbox; from then on Take finds nothing and WhyCut gives the
  // reason.
  void Cut(int connection, std::string_view why) override {
    inboxes_.erase(connection);
    cuts_[connection] = std::string(why);
  }

  const std::deque<NetMessage>* Inbox(int connection) const {
    const auto inbox = inboxes_.find(connection);
    return inbox == inboxes_.end() ? nullptr : &inbox->second;
  }

  int playerLimit_;
  int lastConnection_ = 0;
  RoomCore core_{*this};
  std::map<int, std::deque<NetMessage>> inboxes_;
  std::map<int, std::string> cuts_;
};

class LocalRoom::Link : public RoomLink {
 public:
  Link(std::shared_ptr<Hall> hall, int connection) : hall_(std::move(hall)), connection_(connection) {}
  ~Link() override { hall_->Dismiss(connection_); }

  void Send(NetMessage message) override { hall_->Pass(connection_, std::move(message)); }
  std::optional<NetMessage> Receive() override { return hall_->Take(connection_); }
  std::optional<std::string> Broken() const override { return hall_->WhyCut(connection_); }

 private:
  std::shared_ptr<Hall> hall_;
  int connection_;
};

LocalRoom::LocalRoom(int playerLimit) : hall_(std::make_shared<Hall>(playerLimit)) {}

std::unique_ptr<RoomLink> LocalRoom::Connect(std::string userId) {
  const int connection = hall_->Admit(std::move(userId));
  return connection ? std::make_unique<Link>(hall_, connection) : nullptr;
}

}  // namespace engine
