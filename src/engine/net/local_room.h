#pragma once

#include <memory>
#include <string>

#include "engine/net/net_message.h"

namespace engine {

/// A room inside this process, under the same rules as the room server's. Hand one link to Net::Join and play the
/// other players through theirs. The links keep the room alive.
class LocalRoom {
 public:
  explicit LocalRoom(int playerLimit = 10);

  /// A link that is already in the room; null when the room is full.
  std::unique_ptr<RoomLink> Connect(std::string userId);

 private:
  class Hall;
  class Link;

  std::shared_ptr<Hall> hall_;
};

}  // namespace engine
