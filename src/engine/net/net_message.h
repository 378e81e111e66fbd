// What passes between a player and a room, whatever carries it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace engine {

/// Who gets a remote call. "All" includes the sender. A buffered call is also replayed, in order, to players who join
/// later, until its sender leaves.
enum class CallTarget { kAll, kOthers, kAllBuffered, kOthersBuffered };

/// The same on every client.
struct ViewId {
  int owner = 0;  ///< A player's number, or 0 for a view that the scene placed.
  int serial = 0;

  bool operator==(const ViewId&) const = default;
};

struct NetMessage {
  enum class Kind {
    kJoined,      ///< From the room: `sender` is in it, and `name` is their user id.
    kWelcome,     ///< From the room: the receiver is `sender`, and has now heard of everyone.
    kLeft,        ///< From the room: `sender` has gone.
    kNickname,    ///< `name` is the sender's nickname.
    kProperties,  ///< `data` is a record of the sender's changed properties.
    kSpawn,       ///< `view` is a copy of the template `name`, at the pose in `data`.
    kPose,        ///< `view` is at the pose in `data`.
    kCall,        ///< The remote call `name` of `view`, with the array `data`, for `target`.
    // Between a client and the service, outside and around rooms.
    kHello,         ///< To the service: `name` is the user id, `data` {"wire": int, "game": text}. Back: connected.
    kRefused,       ///< From the service: `name` is why; the connection ends.
    kJoinOrCreate,  ///< To the service: the room `name`, made for at most `data` (int) players when there is none.
    kJoinRandom,    ///< To the service: any room of this game version with room to spare.
    kCreateRoom,    ///< To the service: a new room for at most `data` (int) players, named by the service.
    kJoinFailed,    ///< From the service: `name` is why; the client stays connected, outside any room.
    kRoom,          ///< From the service: the client is entering the room `name`; its players and the welcome follow.
    kLeaveRoom,     ///< To the service: leave the room, keeping the connection. Back: the client is out.
    kScene,         ///< From the master, for everyone in the room: load the scene `name`.
  };
  static constexpr int kKindCount = int(Kind::kScene) + 1;

  Kind kind;
  std::string name;
  ViewId view;
  Json data;
  CallTarget target = CallTarget::kOthers;
  int sender = 0;  ///< Filled in by the room.
};

/// How far from the origin a networked object may stand, in metres: a peer's pose beyond is no pose.
inline constexpr float kFarthestPose = 100'000.f;
/// Whether the data is a pose, {"position": xyz, "angles": xyz} in metres and degrees, within kFarthestPose.
bool IsPose(const Json& data);

/// One player's line to a room, reliable and in order but for poses, which may be lost and never arrive out of
/// order. What is sent in one frame arrives in one frame. Destroying it leaves the room.
class RoomLink {
 public:
  virtual ~RoomLink() = default;

  virtual void Send(NetMessage message) = 0;
  /// The oldest message that was not yet taken.
  virtual std::optional<NetMessage> Receive() = 0;
  /// Sends what was sent since the last flush, as one.
  virtual void Flush() {}
  /// Why the line is gone, once it is.
  virtual std::optional<std::string> Broken() const { return std::nullopt; }
};

}  // namespace engine
