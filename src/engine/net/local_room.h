#pragma once

#include <memory>
#include <string>

#include "engine/net/net_message.h"

namespace engine {

/// A room inside this process: it relays and buffers, and lets nobody spawn or move another player's objects. Hand one
/// link to Net::Join and play the other players through theirs. The links keep the room alive.
class LocalRoom {
 public:
  explicit LocalRoom(int playerLimit = 10);

  /// Null when the room is full.
  std::unique_ptr<RoomLink> Connect(std::string userId);

 private:
  class Relay;
  class Link;

  std::shared_ptr<Relay> relay_;
};

}  // namespace engine
