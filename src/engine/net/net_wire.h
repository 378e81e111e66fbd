// The room messages as packets: how the client and the room server put them on the network.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/net_message.h"

namespace engine {

/// A packet is a JSON array of messages, each the array [kind, name, view owner, view serial, data, target, sender].
/// Reading is strict: a packet that is too large, empty, or has one message of the wrong shape is malformed as a whole.
class NetWire {
 public:
  NetWire() = delete;

  static constexpr std::size_t kLargestFromClient = 16 * 1024;   ///< Bytes.
  static constexpr std::size_t kLargestFromService = 64 * 1024;  ///< Bytes.
  static constexpr std::size_t kMostMessages = 256;              ///< In one packet.
  static constexpr std::size_t kLongestText = 256;               ///< Bytes of a message's name.
  /// Reliable and in order, for all but poses; poses may be lost, and one older than the last to arrive is dropped.
  static constexpr int kOrderedChannel = 0, kPoseChannel = 1, kChannels = 2;

  static std::string Write(std::span<const NetMessage> messages);
  /// Writes them as packets of at most `largest` bytes, in order; a message too large for any is left out.
  static std::vector<std::string> WriteAll(std::span<const NetMessage> messages, std::size_t largest);
  /// None for a malformed packet; `why` then says what was wrong.
  static std::optional<std::vector<NetMessage>> Read(std::string_view packet, std::size_t largest,
                                                     std::string* why = nullptr);
};

}  // namespace engine
