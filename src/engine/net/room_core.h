// The rules of the rooms, shared by the room server and the room inside the game: no sockets, no clock.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/net_message.h"

namespace engine {

/// A peer's text as it goes into a log: with no control characters, it cannot start a line of its own.
std::string Printable(std::string text);

/// What the rooms ask of whatever carries their messages. A connection is a number that the carrier chooses.
class RoomOutlet {
 public:
  virtual ~RoomOutlet() = default;

  virtual void Deliver(int connection, const NetMessage& message) = 0;
  /// The connection broke a rule or was refused: close it. The rooms have already forgotten it.
  virtual void Cut(int connection, std::string_view why) = 0;
  /// A line for the log: who joined or left which room.
  virtual void Note(std::string_view /*line*/) {}
};

/// Rooms by name, kept apart by game version, and every rule a client must keep. A client says hello with the wire
/// version and its game version, then joins or creates a room, plays in it and may leave it and join another on the
/// same connection. The room fills in who sent each message, so nobody can speak for another player; only an object's
/// owner spawns or moves it, only the master (the player present longest) moves the scene's own objects or changes
/// the scene, and what the room keeps for late joiners is capped.
class RoomCore {
 public:
  static constexpr int kWireVersion = 1;
  static constexpr int kMostPlayers = 16;            ///< The largest limit a room may ask for.
  static constexpr std::size_t kHistoryLimit = 512;  ///< Spawns and buffered calls kept per room.
  /// Bytes of their names and data, all told: what a newcomer hears at once, and what a room may hold of memory.
  static constexpr std::size_t kHistoryBytes = 1024 * 1024;
  static constexpr std::size_t kLongestName = 64;  ///< Bytes of a user id, nickname, room, template or call name.

  explicit RoomCore(RoomOutlet& outlet);
  ~RoomCore();

  void Open(int connection);
  /// A message from the connection, whose sender is ignored.
  void Take(int connection, NetMessage message);
  /// The connection is gone: its player leaves their room.
  void Close(int connection);

  int RoomCount() const { return int(rooms_.size()); }
  /// Connections that said hello.
  int ClientCount() const;
  bool HasGreeted(int connection) const;

 private:
  struct Client;
  struct Room;

  void Hello(Client& client, const NetMessage& hello);
  void Enter(Client& client, const NetMessage& request);
  void Admit(Client& client, Room& room);
  void Leave(Client& client);
  void Play(Client& client, NetMessage message);
  bool MayMove(const Room& room, int sender, ViewId view) const;
  void Relay(Room& room, const NetMessage& message, bool toSender, bool keep);
  void Refuse(int connection, const std::string& why);
  Room* FindRoom(const std::string& game, const std::string& name);
  Room* OpenRoom(const std::string& game) const;
  Room& MakeRoom(const std::string& game, std::string name, int limit);

  RoomOutlet& outlet_;
  std::map<int, std::unique_ptr<Client>> clients_;
  std::vector<std::unique_ptr<Room>> rooms_;  ///< In the order of making.
  int unnamedRooms_ = 0;
};

}  // namespace engine
