/*
 * Holds the state of the rooms and decides what each connection may do in them. A message comes in
 * through Take: a new connection must greet, Enter and Admit bring it into a room, and Play checks
 * what it says there before Relay passes it to the members and, for some kinds, into the history.
 * Rooms and clients point at each other with raw pointers, so Leave has to run before a client is
 * destroyed. Answers go out through the outlet, and a refused client is forgotten here before the
 * outlet cuts it.
 */
#include "engine/net/room_core.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using Kind = NetMessage::Kind;

bool IsName(const std::string& text) { return !text.empty() && text.size() <= RoomCore::kLongestName; }

constexpr std::size_t kMostProperties = 64;  ///< Keys a player may publish.
/// Bytes of all of a player's properties, as written: what one packet of theirs could carry, so that a newcomer always
/// hears them whole.
constexpr std::size_t kMostPropertyBytes = 16 * 1024;

// Relay adds this count to historyBytes and Forget subtracts it again, so a message must not
// change while it is kept, or the total drifts.
std::size_t BytesOf(const NetMessage& message) { return message.name.size() + message.data.Write().size(); }

std::size_t BytesOf(const std::vector<Json::Member>& properties) {
  std::size_t bytes = 0;
  for (const auto& [key, value] : properties) bytes += key.size() + value.Write().size();
  return bytes;
}

/// The properties with the changes in the record; none when a key is no name, or they would grow past their caps. A
/// null value takes the property away.
std::optional<std::vector<Json::Member>> Changed(std::vector<Json::Member> properties, const Json& record) {
  // Works on its own copy of the properties, so a bad key halfway through leaves the client's
  // untouched.
  for (std::size_t i = 0; i < record.Names().size(); ++i) {
    const std::string& key = record.Names()[i];
    const Json& value = record.Items()[i];
    if (!IsName(key)) return std::nullopt;
    const auto known = std::ranges::find(properties, key, &Json::Member::first);
    if (value.IsNull()) {
      if (known != properties.end()) properties.erase(known);
    } else if (known != properties.end()) {
      known->second = value;
    } else {
      properties.emplace_back(key, value);
    }
  }
  // The caps are tested after all changes, so a record may swap keys at the limit: with 64 held,
  // taking one away and adding another still passes.
  if (properties.size() > kMostProperties || BytesOf(properties) > kMostPropertyBytes) return std::nullopt;
  return properties;
}

bool IsBuffered(CallTarget target) {
  return target == CallTarget::kAllBuffered || target == CallTarget::kOthersBuffered;
}

bool IsToAll(CallTarget target) { return target == CallTarget::kAll || target == CallTarget::kAllBuffered; }

}  // namespace

bool IsPose(const Json& data) {
  const auto position = data["position"].AsVec3();
  // The limit holds for each axis, both ends included. A NaN position fails too, since no
  // comparison with NaN is true.
  return position && data["angles"].AsVec3() && glm::all(glm::lessThanEqual(glm::abs(*position), Vec3{kFarthestPose}));
}

std::string Printable(std::string text) {
  for (char& letter : text) {
    // Without the cast, bytes from 0x80 up are negative where char is signed, and letters beyond
    // ASCII would turn into question marks.
    if (static_cast<unsigned char>(letter) < 0x20 || letter == 0x7f) letter = '?';
  }
  return text;
}

// One connection's state. Outside a room, room is null and number 0. Leave resets what belongs to
// the room, while the greeting, user id and game last as long as the connection.
struct RoomCore::Client {
  int connection = 0;
  bool greeted = false;
  std::string userId;
  std::string roomUserId;  ///< As the room knows them: unique there.
  std::string game;
  Room* room = nullptr;
  int number = 0;  ///< In the room, from 1.
  std::string nickname;
  std::vector<Json::Member> properties;
};

struct RoomCore::Room {
  std::string game;
  std::string name;
  int limit = 0;
  // Grows with each newcomer and is not turned back, so a number is not used twice in a room: when
  // player 2 of 2 leaves, the next to join is 3. Messages from a departed player thus cannot be
  // taken for a newcomer's.
  int lastNumber = 0;
  std::vector<Client*> members;  ///< In the order of joining: the first is the master.
  std::vector<NetMessage> history;
  std::size_t historyBytes = 0;  ///< Of the names and data kept.

  /// Takes from the history what passes the test.
  template <class Test>
  void Forget(const Test& test) {
    // The test also does the counting, which works because erase_if asks it once for each element.
    std::erase_if(history, [this, &test](const NetMessage& kept) {
      if (!test(kept)) return false;
      historyBytes -= BytesOf(kept);
      return true;
    });
  }
  std::string scene;  ///< The master's, once it chose one.

  bool IsFull() const { return int(members.size()) >= limit; }
};

RoomCore::RoomCore(RoomOutlet& outlet) : outlet_(outlet) {}

// Defined here, where Client and Room are complete, as the unique_ptrs to them need in order to
// delete them.
RoomCore::~RoomCore() = default;

int RoomCore::ClientCount() const {
  return int(std::ranges::count_if(clients_, [](const auto& each) { return each.second->greeted; }));
}

bool RoomCore::HasGreeted(int connection) const {
  const auto found = clients_.find(connection);
  return found != clients_.end() && found->second->greeted;
}

// A number must be closed before it is opened again: the assignment destroys a client already
// there without taking it out of its room.
void RoomCore::Open(int connection) {
  auto client = std::make_unique<Client>();
  client->connection = connection;
  clients_[connection] = std::move(client);
}

void RoomCore::Take(int connection, NetMessage message) {
  const auto found = clients_.find(connection);
  if (found == clients_.end()) return;
  Client& client = *found->second;
  if (!client.greeted) {
    // Refuse ends by destroying the client, so nothing may touch the reference afterwards. That is
    // why each refusal here and in Hello returns at once.
    if (message.kind != Kind::kHello) return Refuse(connection, "a client says hello first");
    return Hello(client, message);
  }
  switch (message.kind) {
    case Kind::kJoinOrCreate:
    case Kind::kJoinRandom:
    case Kind::kCreateRoom:
      return Enter(client, message);
    case Kind::kLeaveRoom:
      if (client.room) Leave(client);
      // Answered even when the client was in no room, so each request to leave gets its reply.
      return outlet_.Deliver(connection, {.kind = Kind::kLeaveRoom});
    case Kind::kNickname:
    case Kind::kProperties:
    case Kind::kSpawn:
    case Kind::kPose:
    case Kind::kCall:
    case Kind::kScene:
      // What was sent before the client left its room is dropped.
      if (client.room) Play(client, std::move(message));
      return;
    default:
      // Kinds that are the service's to send cost the connection, whereas a message that Play
      // finds wrong is dropped and the client stays.
      return Refuse(connection, "only the service says that");
  }
}

void RoomCore::Close(int connection) {
  const auto found = clients_.find(connection);
  if (found == clients_.end()) return;
  // Must come before the erase, as the room's member list points at this client. After a refusal
  // the carrier may close the number again; it is no longer found and nothing happens.
  if (found->second->room) Leave(*found->second);
  clients_.erase(found);
}

void RoomCore::Hello(Client& client, const NetMessage& hello) {
  // A missing or unreadable version counts as 0, which is not kWireVersion, so it is refused like
  // any other mismatch.
  const int wire = hello.data["wire"].AsInt().value_or(0);
  const std::string game = hello.data["game"].AsString().value_or("");
  if (wire != kWireVersion) {
    return Refuse(client.connection, fmt::format("this service speaks wire version {}, not {}", kWireVersion, wire));
  }
  if (!IsName(game) || !IsName(hello.name)) return Refuse(client.connection, "a hello names a user and a game version");
  client.greeted = true;
  client.userId = hello.name;
  client.game = game;
  outlet_.Deliver(client.connection, {.kind = Kind::kHello, .data = Json::Record({{"wire", kWireVersion}})});
}

void RoomCore::Enter(Client& client, const NetMessage& request) {
  // The old room is left before the request is checked, so a client whose request fails ends up in
  // no room. One that is alone in a room and asks for it again by name gets a new room, since the
  // old one went with its last member.
  if (client.room) Leave(client);
  const auto fail = [&](std::string why) {
    outlet_.Deliver(client.connection, {.kind = Kind::kJoinFailed, .name = std::move(why)});
  };
  const int limit = request.data.AsInt().value_or(0);
  const bool makes = request.kind != Kind::kJoinRandom;
  // Data that is no whole number gives 0 and fails here. A join by name needs a valid limit even
  // when the room exists, though the room then keeps its own; a random join ignores the limit.
  if (makes && (limit < 1 || limit > kMostPlayers))
    return fail(fmt::format("a room holds 1 to {} players", kMostPlayers));
  Room* room = nullptr;
  if (request.kind == Kind::kJoinOrCreate) {
    if (!IsName(request.name)) return fail("a room needs a name");
    room = FindRoom(client.game, request.name);
    if (room && room->IsFull()) return fail("the room is full");
    if (!room) room = &MakeRoom(client.game, request.name, limit);
  } else if (request.kind == Kind::kJoinRandom) {
    room = OpenRoom(client.game);
    if (!room) return fail("no room has space");
  } else {
    std::string name;
    // The counter is shared by all games, and a client may have picked such a name itself: with
    // the counter at 2 and a "Room 3" already there, the new room is "Room 4".
    do name = fmt::format("Room {}", ++unnamedRooms_);
    while (FindRoom(client.game, name));
    room = &MakeRoom(client.game, std::move(name), limit);
  }
  Admit(client, *room);
}

/// The newcomer hears of the room, its players and its scene before the welcome, and of their objects and calls
/// after it.
void RoomCore::Admit(Client& client, Room& room) {
  client.room = &room;
  client.number = ++room.lastNumber;
  // Players are found by their user id, so nobody takes another's.
  const auto taken = [&room](const std::string& id) {
    return std::ranges::any_of(room.members, [&id](const Client* member) { return member->roomUserId == id; });
  };
  client.roomUserId = client.userId;
  // The first suffix tried is the player's number: if "ann" is taken and the newcomer is player 3,
  // they become "ann#3", or "ann#4" should someone already go by "ann#3".
  for (int suffix = client.number; taken(client.roomUserId); ++suffix) {
    client.roomUserId = fmt::format("{}#{}", client.userId, suffix);
  }
  const auto tell = [&](const NetMessage& message) { outlet_.Deliver(client.connection, message); };
  tell({.kind = Kind::kRoom, .name = room.name, .data = room.limit});
  const NetMessage joined{.kind = Kind::kJoined, .name = client.roomUserId, .sender = client.number};
  for (const Client* member : room.members) {
    outlet_.Deliver(member->connection, joined);
    tell({.kind = Kind::kJoined, .name = member->roomUserId, .sender = member->number});
    if (!member->nickname.empty()) tell({.kind = Kind::kNickname, .name = member->nickname, .sender = member->number});
    if (!member->properties.empty()) {
      tell({.kind = Kind::kProperties, .data = Json::Record(member->properties), .sender = member->number});
    }
  }
  // Told of themselves after the others, the newcomer hears the players in the order they joined,
  // with the master first.
  tell(joined);
  tell({.kind = Kind::kWelcome, .sender = client.number});
  // The first member exists here: a scene is set by a member, and a room goes away with its last
  // one. In a new room the scene is still empty.
  if (!room.scene.empty()) tell({.kind = Kind::kScene, .name = room.scene, .sender = room.members.front()->number});
  for (const NetMessage& kept : room.history) tell(kept);
  // Added at the end, because the steps above take members to be the others: sooner, the newcomer
  // would find their own id taken and hear of themselves twice.
  room.members.push_back(&client);
  outlet_.Note(fmt::format("{} joined \"{}\" as player {}, {} of {}", Printable(client.roomUserId),
                           Printable(room.name), client.number, room.members.size(), room.limit));
}

void RoomCore::Leave(Client& client) {
  Room& room = *client.room;
  // Copied because the client's own number is cleared before the others are told who left.
  const int number = client.number;
  std::erase(room.members, &client);
  // Their spawns and buffered calls go with them, so late joiners do not hear of a departed
  // player's objects.
  room.Forget([number](const NetMessage& kept) { return kept.sender == number; });
  client.room = nullptr;
  client.number = 0;
  client.nickname.clear();
  client.properties.clear();
  outlet_.Note(fmt::format("{} left \"{}\", {} of {}", Printable(client.roomUserId), Printable(room.name),
                           room.members.size(), room.limit));
  if (room.members.empty()) {
    // This destroys the room, so the log line that names it comes before and nothing may use the
    // reference after.
    std::erase_if(rooms_, [&room](const auto& each) { return each.get() == &room; });
    return;
  }
  // The player has already left members, so this reaches just those who stay. If the master left,
  // the next in line now stands first and holds that role.
  Relay(room, {.kind = Kind::kLeft, .sender = number}, false, false);
}

void RoomCore::Play(Client& client, NetMessage message) {
  Room& room = *client.room;
  // Set before the checks, since those for spawns and poses compare the view's owner with it.
  message.sender = client.number;
  switch (message.kind) {
    case Kind::kNickname:
      // An empty nickname is allowed, unlike other names: it clears the old one, and Admit then
      // tells newcomers of none.
      if (message.name.size() > kLongestName) return;
      client.nickname = message.name;
      return Relay(room, message, false, false);
    case Kind::kProperties: {
      // A change is taken whole or not at all, so that everyone's copy stays the same as the room's.
      auto changed = message.data.IsRecord() ? Changed(client.properties, message.data) : std::nullopt;
      if (!changed) return;
      client.properties = std::move(*changed);
      // Those present get the change alone, nulls included; a newcomer gets the full set from
      // Admit.
      return Relay(room, message, false, false);
    }
    case Kind::kSpawn: {
      const auto same = [&message](const NetMessage& kept) {
        return kept.kind == Kind::kSpawn && kept.view == message.view;
      };
      // Player 2 may spawn view {2, 5} once. {1, 5} has another's owner, {2, 0} no valid serial,
      // and a second {2, 5} is already in the history; each is dropped without an answer.
      if (message.view.owner != message.sender || message.view.serial <= 0 || !IsName(message.name) ||
          !IsPose(message.data) || std::ranges::any_of(room.history, same)) {
        return;
      }
      return Relay(room, message, false, true);
    }
    case Kind::kPose:
      // Poses are passed on but not kept, so they take no room in the history.
      if (MayMove(room, message.sender, message.view) && IsPose(message.data)) Relay(room, message, false, false);
      return;
    case Kind::kCall:
      if (message.data.IsNull()) message.data = Json::Array();  // A call without arguments.
      if (IsName(message.name) && message.data.IsArray()) {
        Relay(room, message, IsToAll(message.target), IsBuffered(message.target));
      }
      return;
    case Kind::kScene:
      if (room.members.front() != &client || !IsName(message.name)) return;
      room.scene = message.name;
      return Relay(room, message, false, false);
    default:
      return;
  }
}

bool RoomCore::MayMove(const Room& room, int sender, ViewId view) const {
  // Players are numbered from 1, so owner 0 fits none of them and stands for the scene's objects,
  // which the master moves.
  return view.owner != 0 ? view.owner == sender : room.members.front()->number == sender;
}

void RoomCore::Relay(Room& room, const NetMessage& message, bool toSender, bool keep) {
  // Deliver must not call back into the core in a way that changes members while this loop runs;
  // an outlet should queue the message instead.
  for (const Client* member : room.members) {
    if (toSender || member->number != message.sender) outlet_.Deliver(member->connection, message);
  }
  if (!keep) return;
  // The same call said again by the same player moves to the end rather than piling up: a driver who gets in and out
  // of cars all evening still leaves late joiners the latest of it, in order.
  if (message.kind == Kind::kCall) {
    const std::string arguments = message.data.Write();
    // Runs before the cap is tested, so a repeated call frees its own place first: with 512 kept,
    // the old copy goes, 511 remain and the new one fits.
    room.Forget([&message, &arguments](const NetMessage& kept) {
      return kept.kind == Kind::kCall && kept.sender == message.sender && kept.view == message.view &&
             kept.name == message.name && kept.target == message.target && kept.data.Write() == arguments;
    });
  }
  // Beyond the cap a message still reaches those present, but late joiners miss it.
  const std::size_t bytes = BytesOf(message);
  if (room.history.size() < kHistoryLimit && room.historyBytes + bytes <= kHistoryBytes) {
    room.history.push_back(message);
    room.historyBytes += bytes;
  }
}

void RoomCore::Refuse(int connection, const std::string& why) {
  // The order matters: the reason is delivered while the connection is still known, Close then
  // tells the room that the player left, and Cut comes last, when the core holds nothing of the
  // client.
  outlet_.Deliver(connection, {.kind = Kind::kRefused, .name = why});
  Close(connection);
  outlet_.Cut(connection, why);
}

RoomCore::Room* RoomCore::FindRoom(const std::string& game, const std::string& name) {
  // A room is found by game and name together, so two games can each have a room of the same name.
  const auto found =
      std::ranges::find_if(rooms_, [&](const auto& room) { return room->game == game && room->name == name; });
  return found == rooms_.end() ? nullptr : found->get();
}

RoomCore::Room* RoomCore::OpenRoom(const std::string& game) const {
  // Rooms stand in the order of making, so the oldest with space fills up first.
  const auto found =
      std::ranges::find_if(rooms_, [&](const auto& room) { return room->game == game && !room->IsFull(); });
  return found == rooms_.end() ? nullptr : found->get();
}

RoomCore::Room& RoomCore::MakeRoom(const std::string& game, std::string name, int limit) {
  auto room = std::make_unique<Room>();
  room->game = game;
  room->name = std::move(name);
  room->limit = limit;
  rooms_.push_back(std::move(room));
  // Stays valid as more rooms are added, since the vector moves the pointers and not the rooms.
  return *rooms_.back();
}

}  // namespace engine
