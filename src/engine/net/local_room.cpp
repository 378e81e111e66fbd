#include "engine/net/local_room.h"

#include <deque>

namespace engine {

using Kind = NetMessage::Kind;

class LocalRoom::Relay {
 public:
  explicit Relay(int playerLimit) : playerLimit_(playerLimit) {}

  bool IsFull() const { return int(inboxes_.size()) >= playerLimit_; }

  /// A newcomer hears who is there before the welcome, and of their objects and calls after it.
  int Admit(std::string userId) {
    const int player = ++lastNumber_;
    Broadcast({.kind = Kind::kJoined, .name = std::move(userId), .sender = player}, &roster_);
    std::deque<NetMessage>& inbox = inboxes_[player];
    inbox.assign(roster_.begin(), roster_.end());
    inbox.push_back({.kind = Kind::kWelcome, .sender = player});
    inbox.insert(inbox.end(), history_.begin(), history_.end());
    return player;
  }

  void Dismiss(int player) {
    const auto isTheirs = [player](const NetMessage& message) { return message.sender == player; };
    inboxes_.erase(player);
    std::erase_if(roster_, isTheirs);
    std::erase_if(history_, isTheirs);
    Broadcast({.kind = Kind::kLeft, .sender = player}, nullptr);
  }

  void Pass(const NetMessage& message) {
    switch (message.kind) {
      case Kind::kNickname:
      case Kind::kProperties:
        return Broadcast(message, &roster_);
      case Kind::kSpawn:
      case Kind::kPose:
        if (Owns(message)) Broadcast(message, message.kind == Kind::kSpawn ? &history_ : nullptr);
        return;
      case Kind::kCall:
        return PassCall(message);
      default:
        return;  // Only the room says who comes and goes.
    }
  }

  std::optional<NetMessage> Take(int player) {
    std::deque<NetMessage>& inbox = inboxes_.at(player);
    if (inbox.empty()) return {};
    NetMessage message = std::move(inbox.front());
    inbox.pop_front();
    return message;
  }

 private:
  bool Owns(const NetMessage& message) const {
    if (message.view.owner != 0) return message.view.owner == message.sender;
    return message.kind == Kind::kPose && message.sender == inboxes_.begin()->first;
  }

  void PassCall(const NetMessage& call) {
    const bool toAll = call.target == CallTarget::kAll || call.target == CallTarget::kAllBuffered;
    const bool buffered = call.target == CallTarget::kAllBuffered || call.target == CallTarget::kOthersBuffered;
    Broadcast(call, buffered ? &history_ : nullptr);
    if (toAll) inboxes_.at(call.sender).push_back(call);
  }

  /// To everyone but the sender.
  void Broadcast(const NetMessage& message, std::vector<NetMessage>* keptIn) {
    for (auto& [player, inbox] : inboxes_) {
      if (player != message.sender) inbox.push_back(message);
    }
    if (keptIn) keptIn->push_back(message);
  }

  int playerLimit_;
  int lastNumber_ = 0;
  std::map<int, std::deque<NetMessage>> inboxes_;
  std::vector<NetMessage> roster_;   ///< What is known of the players.
  std::vector<NetMessage> history_;  ///< Spawns and buffered calls.
};

class LocalRoom::Link : public RoomLink {
 public:
  Link(std::shared_ptr<Relay> relay, std::string userId)
      : relay_(std::move(relay)), player_(relay_->Admit(std::move(userId))) {}
  ~Link() override { relay_->Dismiss(player_); }

  void Send(NetMessage message) override {
    message.sender = player_;
    relay_->Pass(message);
  }
  std::optional<NetMessage> Receive() override { return relay_->Take(player_); }

 private:
  std::shared_ptr<Relay> relay_;
  int player_;
};

LocalRoom::LocalRoom(int playerLimit) : relay_(std::make_shared<Relay>(playerLimit)) {}

std::unique_ptr<RoomLink> LocalRoom::Connect(std::string userId) {
  return relay_->IsFull() ? nullptr : std::make_unique<Link>(relay_, std::move(userId));
}

}  // namespace engine
