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

/// Where the room service is, and the program that serves it when it is this machine's and nobody answers.
struct NetService {
  std::string host = "127.0.0.1";
  int port = 7350;
  std::string program;  ///< None: nothing is started.
  int idleExit = 60;    ///< Seconds that a program started here waits for players before it stops.
};

/// This client's side of the multiplayer service. What the room sends arrives at the start of a frame. References to
/// players last until then.
class Net {
 public:
  Net() = delete;

  /// Joins through a link that is already in a room (as LocalRoom's are). The client is in the room once the room has
  /// answered. Leaving drops the link.
  static void Join(std::unique_ptr<RoomLink> link);
  /// Connects to the room service through the link, as the user of that id playing that version of the game; rooms
  /// are kept apart by game version. Connected or Disconnected follows.
  static void Connect(std::unique_ptr<RoomLink> link, std::string userId, std::string gameVersion);
  /// Connects to the service that Runtime was told of, starting its program when it is on this machine and does not
  /// answer.
  static void Connect(std::string userId, std::string gameVersion);
  static void SetService(NetService service);
  static const NetService& Service();
  /// Connected to the service, in a room or not.
  static bool IsConnected();
  static void Disconnect();

  /// Once Connected: joins the room of that name, made for at most `limit` players when there is none. JoinFailed when
  /// it is full.
  static void JoinOrCreate(std::string room, int limit);
  /// Joins any room of this game version that has space; JoinFailed when there is none.
  static void JoinRandom();
  /// Makes a room that the service names, and joins it.
  static void CreateRoom(int limit);
  /// The name of the room; empty outside one.
  static const std::string& RoomName();
  /// Destroys everything that was spawned in the room. Connected to the service, the client stays connected.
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
  /// Takes a property of the local player away, here at once and for everyone in the room. Outside a room it is
  /// forgotten, so that the next room does not hear it.
  static void Unpublish(const std::string& name);

  /// Lets the rooms make copies of the Template resource of that name. A peer names the template of what it spawns, so
  /// a client makes copies only of those shared, never of whatever else the game has a template for.
  static void ShareTemplate(std::string templateName);
  /// Makes a copy of the shared Template resource of that name on every client, present and future, with a NetView on
  /// its root that this client owns. It goes when this client leaves. None outside a room, or for a name not shared.
  static Ref<Object> Spawn(const std::string& templateName, Vec3 position, Quat rotation);

  /// Lets the room's master take this client into the scene of that name; it follows into no other.
  static void ShareScene(std::string name);
  /// On the master only: loads the shared scene here and on every client of the room, late joiners too. What the room
  /// sends after it waits until the scene has begun. False elsewhere, or for a scene not shared.
  static bool LoadScene(const std::string& name);

  static Event<>& Connected();
  /// With the cause. The client is then outside any room.
  static Event<const std::string&>& Disconnected();
  /// A join or create was refused, with the cause; the client stays connected.
  static Event<const std::string&>& JoinFailed();
  static Event<>& Joined();
  static Event<>& Left();
  /// For the other players, while this client is in the room.
  static Event<const NetPlayer&>& PlayerJoined();
  static Event<const NetPlayer&>& PlayerLeft();
};

}  // namespace engine
