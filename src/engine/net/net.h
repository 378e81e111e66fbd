#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"

namespace engine {

class Object;
class RoomLink;

struct NetPlayer {
  int number = 0;  ///< From 1, in the order of joining; 0 outside a room.
  std::string userId;
  std::string nickname;
  std::map<std::string, Json, std::less<>> properties;

  /// Null when there is none.
  const Json& Property(std::string_view name) const;
};

/// This client's side of the multiplayer service. What the room sends arrives at the start of a frame. References to
/// players last until then.
class Net {
 public:
  Net() = delete;

  /// The client is in the room once the room has answered.
  static void Join(std::unique_ptr<RoomLink> link);
  /// Destroys everything that was spawned in the room.
  static void LeaveRoom();
  static bool InRoom();
  /// The master is the player who has been there longest.
  static bool IsMaster();

  static const NetPlayer& LocalPlayer();
  /// By number, the local player among them; empty outside a room.
  static const std::vector<NetPlayer>& Players();
  static void SetNickname(std::string nickname);
  /// Adds to or replaces the local player's properties, here at once and for everyone in the room.
  static void Publish(std::vector<Json::Member> properties);

  /// Makes a copy of the Template resource of that name on every client, present and future, with a NetView on its root
  /// that this client owns. It goes when this client leaves. None outside a room, or for an unknown name.
  static Ref<Object> Spawn(const std::string& templateName, Vec3 position, Quat rotation);

  static Event<>& Joined();
  static Event<>& Left();
  /// For the other players, while this client is in the room.
  static Event<const NetPlayer&>& PlayerJoined();
  static Event<const NetPlayer&>& PlayerLeft();
};

}  // namespace engine
