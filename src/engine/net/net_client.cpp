/*
 * Keeps this client's picture of a room in step with the messages of one RoomLink, and carries out
 * the static Net calls on the single NetClient. Each frame ReceiveAll moves messages from the link
 * to pending_ and hands them on through HandleService for the service's answers, Handle for joins
 * and scenes, and HandleFrom for what a known player sent. serviceLine_ splits the behaviour: a
 * service link needs its hello answered and outlives rooms, while any other link is dropped on
 * leaving. localNumber_ is nonzero only between Welcome and LeaveRoom, and Local, Send and InRoom
 * all depend on it.
 */
#include "engine/net/net_client.h"

#include "engine/net/net_view.h"
#include "engine/net/room_core.h"
#include "engine/net/service_link.h"
#include "engine/platform/process.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using Kind = NetMessage::Kind;

// Writes the angles as ToEuler gives them, the form that ReadPose turns back with Euler.
Json WritePose(Vec3 position, Quat rotation) {
  return Json::Record({{"position", position}, {"angles", ToEuler(rotation)}});
}

std::optional<Pose> ReadPose(const Json& data) {
  // IsPose has to pass first, because the next line dereferences both vectors unchecked.
  if (!IsPose(data)) return {};
  return Pose{*data["position"].AsVec3(), Euler(*data["angles"].AsVec3())};
}

/// A null value takes the property away.
void Merge(NetPlayer& player, const Json& record) {
  // Names and items run in parallel. Merging {"team": 2, "hat": null} sets team, erases hat and
  // leaves every other property as it was.
  for (std::size_t i = 0; i < record.Names().size(); ++i) {
    if (record.Items()[i].IsNull()) {
      player.properties.erase(record.Names()[i]);
    } else {
      player.properties[record.Names()[i]] = record.Items()[i];
    }
  }
}

}  // namespace

void NetClient::ReceiveAll() {
  // Everything queued on the link since the last frame goes out here as one batch.
  if (link_) link_->Flush();
  // Taken first, so that what the handlers send comes back in the next frame.
  while (auto message = link_ ? link_->Receive() : std::nullopt) pending_.push_back(std::move(*message));
  // A scene that the master loads begins before anything that followed it is handled.
  while (!pending_.empty() && !(sceneLoad_ && !sceneLoad_->done)) {
    // Moved out and popped before handling, since a handler may leave the room or disconnect,
    // which erases from pending_ or clears it.
    const NetMessage message = std::move(pending_.front());
    pending_.pop_front();
    try {
      HandleService(message);
    } catch (const std::exception& failure) {
      // A message that throws is reported and skipped, so the ones behind it are still handled.
      ReportFault(fmt::format("The room's message \"{}\": {}", message.name, failure.what()));
    }
  }
  if (sceneLoad_ && sceneLoad_->done) sceneLoad_.reset();
  // A broken link is acted on only once its last messages are handled, so while a scene load holds
  // some back, the drop waits too.
  if (const auto broken = link_ ? link_->Broken() : std::nullopt; broken && pending_.empty()) {
    // Only a service that has never answered the hello is tried again; a connection lost later is
    // dropped.
    if (serviceLine_ && !connected_) return Reconnect();
    Drop(*broken);
  }
}

void NetClient::HandleService(const NetMessage& message) {
  switch (message.kind) {
    case Kind::kHello:
      connected_ = true;
      return connectedEvent_.Raise();
    case Kind::kRefused:
      // Drop clears pending_, but the message is ReceiveAll's own copy, so its name stays valid as
      // the cause.
      return Drop(message.name);
    case Kind::kJoinFailed:
      return joinFailed_.Raise(message.name);
    case Kind::kLeaveRoom:
      leaving_ = false;
      return;
    case Kind::kRoom:
      leaving_ = false;
      roomName_ = message.name;
      return;
    default:
      // Until the service has taken the client out, what the room it left still sends is dropped.
      if (!leaving_) Handle(message);
  }
}

/// Once the link is gone for good.
void NetClient::Drop(const std::string& cause) {
  // Read before LeaveRoom, which resets the link when it is not a service line. Such a link never
  // gets connected_ set, so having one at all counts as connected.
  const bool wasConnected = link_ && (connected_ || !serviceLine_);
  Net::LeaveRoom();
  link_.reset();
  connected_ = false;
  pending_.clear();
  // A service line reports its end even if the hello was never answered, so each Connect that
  // fails here is heard of.
  if (wasConnected || serviceLine_) disconnected_.Raise(cause);
  serviceLine_ = false;
}

/// Nobody answered: on this machine the service's program is started once, and asked again for a few seconds.
void NetClient::Reconnect() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kStarting = std::chrono::seconds(6);  // On the network's clock, whatever the game's does.
  const bool here = service_.host == "127.0.0.1" || service_.host == "localhost";
  if (mayStartProgram_ && !startedProgram_ && here && !service_.program.empty()) {
    startedProgram_ = true;
    retryUntil_ = Clock::now() + kStarting;
    const std::string port = std::to_string(service_.port);
    if (!StartProgram(service_.program,
                      {"--bind", service_.host, "--port", port, "--idle-exit", std::to_string(service_.idleExit)})) {
      // The zero time point has long passed, so the check below gives up at once. The same happens
      // when no program may be started and no earlier deadline is still running.
      retryUntil_ = {};
    }
  }
  // With the program started at second 10, links that break before second 16 are replaced; the
  // first one found broken after that ends the attempt with its own cause.
  if (Clock::now() >= retryUntil_) return Drop(*link_->Broken());
  link_ = OpenServiceLink(service_.host, service_.port);
  // A new link knows nothing of the earlier one, so the stored hello is sent again.
  link_->Send(hello_);
}

void NetClient::SendToService(NetMessage message) {
  if (link_ && serviceLine_) link_->Send(std::move(message));
}

void NetClient::Handle(const NetMessage& message) {
  // Comes before the sender is looked up, because the joining player is not in players_ yet.
  if (message.kind == Kind::kJoined) return AddPlayer(message);
  if (message.kind == Kind::kScene) {
    // The front player has been in the room longest and so is the master; a scene message from
    // anyone else is ignored.
    if (!players_.empty() && players_.front().number == message.sender) FollowScene(message.name);
    return;
  }
  // Messages from a number that is not in players_ are dropped, so HandleFrom can rely on its
  // sender.
  if (NetPlayer* sender = FindPlayer(message.sender)) HandleFrom(*sender, message);
}

void NetClient::FollowScene(const std::string& name) {
  if (!sharedScenes_.contains(name) || Scenes::Active().Name() == name) return;
  // While this load is unfinished, ReceiveAll leaves the remaining messages in pending_.
  sceneLoad_ = Scenes::LoadAsync(name);
}

void NetClient::HandleFrom(NetPlayer& sender, const NetMessage& message) {
  // Null when the message names no view known here; the cases below have to allow for that.
  NetView* view = FindView(message.view);
  switch (message.kind) {
    case Kind::kWelcome:
      return Welcome(sender.number);
    case Kind::kLeft:
      return RemovePlayer(sender.number);
    case Kind::kNickname:
      sender.nickname = message.name;
      break;
    case Kind::kProperties:
      return Merge(sender, message.data);
    case Kind::kSpawn:
      // An id that already has a view is not built a second time.
      if (const auto pose = ReadPose(message.data); pose && !view) MakeCopy(message.name, message.view, *pose);
      break;
    case Kind::kPose:
      // A pose is only a goal for a running NetPose; without one, the object stays where it is.
      if (NetPose* follower = view ? view->Owner().Get<NetPose>().Get() : nullptr; follower && follower->IsRunning()) {
        follower->goal_ = ReadPose(message.data);
      }
      break;
    case Kind::kCall:
      // A call without a registered receiver is dropped, not kept for later.
      if (view && view->receivers_.contains(message.name)) {
        view->Received(message.name).Raise({sender.number, message.data.Items()});
      }
      break;
    default:
      break;
  }
}

void NetClient::AddPlayer(const NetMessage& joined) {
  players_.push_back({.number = joined.sender, .userId = joined.name});
  // Players announced before the welcome were there already or are this client itself, so they
  // raise no event. The handler gets a copy, which survives a change of players_.
  if (Net::InRoom()) playerJoined_.Raise(NetPlayer(players_.back()));
}

void NetClient::RemovePlayer(int number) {
  // Copied before the erase, because PlayerLeft still needs the data. The lookup cannot fail, as
  // Handle has just found this sender.
  const NetPlayer gone = *FindPlayer(number);
  std::erase_if(players_, [number](const NetPlayer& player) { return player.number == number; });
  DestroyCopiesOf(number);
  playerLeft_.Raise(gone);
}

void NetClient::DestroyCopiesOf(int player) {
  for (const Ref<NetView>& view : views_) {
    // Views that the scene placed have owner 0, which is no player's number, so they stay.
    if (view && view->id.owner == player) view->Owner().Destroy();
  }
}

void NetClient::Welcome(int number) {
  // Set first: from here Local finds the entry in players_ and Send lets messages through, so the
  // nickname and properties kept in outside_ reach the room.
  localNumber_ = number;
  Net::SetNickname(outside_.nickname);
  Net::Publish({outside_.properties.begin(), outside_.properties.end()});
  joined_.Raise();
}

// The reference may point into players_, so do not hold it across a join or a leave.
NetPlayer& NetClient::Local() {
  NetPlayer* player = FindPlayer(localNumber_);
  return player ? *player : outside_;
}

NetPlayer* NetClient::FindPlayer(int number) {
  const auto found = std::ranges::find(players_, number, &NetPlayer::number);
  return found == players_.end() ? nullptr : &*found;
}

void NetClient::Register(NetView& view) {
  // Destroyed views are weeded out only here, so other code that walks views_ has to test each
  // Ref.
  std::erase_if(views_, [](const Ref<NetView>& each) { return !each; });
  views_.emplace_back(view);
}

NetView* NetClient::FindView(ViewId id) const {
  const auto found = std::ranges::find_if(views_, [id](const Ref<NetView>& view) { return view && view->id == id; });
  return found == views_.end() ? nullptr : found->Get();
}

Ref<Object> NetClient::MakeCopy(const std::string& templateName, ViewId id, Pose pose) {
  if (!sharedTemplates_.contains(templateName)) return nullptr;
  const auto source = Resources::Load<Template>(templateName);
  if (!source) return nullptr;
  const auto build = [&](Object& root) {
    source->build(root);
    // Set after the template has built the root, so a NetView that the template added is reused
    // and its id replaced.
    root.GetOrAdd<NetView>().id = id;
  };
  return Instantiate({source->name, build}, pose.position, pose.rotation);
}

void NetClient::Send(NetMessage message) {
  // Being in a room implies a link: whatever resets link_ first sets localNumber_ to 0 through
  // LeaveRoom.
  if (Net::InRoom()) link_->Send(std::move(message));
}

void NetClient::SendPose(const NetView& view) {
  Send({.kind = Kind::kPose, .view = view.id, .data = WritePose(view.Owner().Position(), view.Owner().Rotation())});
}

const Json& NetPlayer::Property(std::string_view name) const {
  // Static, so that the reference returned for a missing property stays valid.
  static const Json kNone;
  const auto found = properties.find(name);
  return found == properties.end() ? kNone : found->second;
}

void Net::Join(std::unique_ptr<RoomLink> link) {
  // Also clears serviceLine_, so the new link counts as one that is already in a room.
  Disconnect();
  NetClient::Get().link_ = std::move(link);
}

void Net::Connect(std::unique_ptr<RoomLink> link, std::string userId, std::string gameVersion) {
  Disconnect();
  NetClient& client = NetClient::Get();
  client.link_ = std::move(link);
  client.serviceLine_ = true;
  client.mayStartProgram_ = false;
  // Kept as a member because Reconnect sends it again on each new link.
  client.hello_ = {.kind = Kind::kHello,
                   .name = std::move(userId),
                   .data = Json::Record({{"wire", RoomCore::kWireVersion}, {"game", std::move(gameVersion)}})};
  client.link_->Send(client.hello_);
}

void Net::Connect(std::string userId, std::string gameVersion) {
  NetClient& client = NetClient::Get();
  Connect(OpenServiceLink(client.service_.host, client.service_.port), std::move(userId), std::move(gameVersion));
  // Set after the call, since the other Connect clears it: a link handed in by the caller need not
  // lead to the address in service_.
  client.mayStartProgram_ = true;
  client.startedProgram_ = false;
}

void Net::SetService(NetService service) { NetClient::Get().service_ = std::move(service); }

const NetService& Net::Service() { return NetClient::Get().service_; }

bool Net::IsConnected() { return NetClient::Get().connected_; }

void Net::Disconnect() {
  NetClient& client = NetClient::Get();
  // Has to run while link_ and serviceLine_ still stand, or the service would not be sent the
  // leave.
  LeaveRoom();
  client.link_.reset();
  client.serviceLine_ = false;
  client.connected_ = false;
  // The answer to that leave can no longer arrive, and a flag left set would make the next
  // connection drop its room messages.
  client.leaving_ = false;
  client.pending_.clear();
}

void Net::JoinOrCreate(std::string room, int limit) {
  // One room at a time: the leave is sent ahead of the new request, so the service handles them in
  // that order.
  LeaveRoom();
  NetClient::Get().SendToService({.kind = Kind::kJoinOrCreate, .name = std::move(room), .data = limit});
}

void Net::JoinRandom() {
  LeaveRoom();
  NetClient::Get().SendToService({.kind = Kind::kJoinRandom});
}

void Net::CreateRoom(int limit) {
  LeaveRoom();
  NetClient::Get().SendToService({.kind = Kind::kCreateRoom, .data = limit});
}

const std::string& Net::RoomName() {
  static const std::string kNone;
  return InRoom() ? NetClient::Get().roomName_ : kNone;
}

void Net::LeaveRoom() {
  NetClient& client = NetClient::Get();
  const bool wasInRoom = InRoom();
  // Saved before players_ is cleared, so that the next Welcome can publish them again. Outside a
  // room Local is outside_ itself and nothing changes.
  client.outside_.nickname = client.Local().nickname;
  client.outside_.properties = client.Local().properties;
  for (const NetPlayer& player : client.players_) client.DestroyCopiesOf(player.number);
  client.players_.clear();
  client.localNumber_ = 0;
  client.roomName_.clear();
  // Stops waiting for the old room's scene, which would otherwise hold up the messages of the next
  // one.
  client.sceneLoad_.reset();
  if (client.serviceLine_) {
    // What the room sent and was not yet handled belongs to it; answers of the service are kept.
    std::erase_if(client.pending_, [](const NetMessage& message) { return message.kind < Kind::kHello; });
    // Until the answer comes, HandleService drops room messages. That covers a pending kScene too,
    // which the filter above keeps because its kind comes after kHello.
    if (wasInRoom && client.link_) {
      client.link_->Send({.kind = Kind::kLeaveRoom});
      client.leaving_ = true;
    }
  } else {
    client.link_.reset();
    client.pending_.clear();
  }
  // Raised last, when the client is already outside, so a handler sees no players and may join
  // elsewhere.
  if (wasInRoom) client.left_.Raise();
}

void Net::ShareScene(std::string name) { NetClient::Get().sharedScenes_.insert(std::move(name)); }

bool Net::LoadScene(const std::string& name) {
  if (!IsMaster() || !NetClient::Get().sharedScenes_.contains(name)) return false;
  NetClient::Get().Send({.kind = Kind::kScene, .name = name});
  // The master loads through the same path as the others, so its own messages wait for the scene
  // too.
  NetClient::Get().FollowScene(name);
  return true;
}

bool Net::InRoom() { return NetClient::Get().localNumber_ != 0; }

// InRoom is tested first because front() needs a player in the list.
bool Net::IsMaster() { return InRoom() && Players().front().number == LocalPlayer().number; }

const NetPlayer& Net::LocalPlayer() { return NetClient::Get().Local(); }

const std::vector<NetPlayer>& Net::Players() { return NetClient::Get().players_; }

void Net::SetNickname(std::string nickname) {
  NetClient::Get().Local().nickname = nickname;
  NetClient::Get().Send({.kind = Kind::kNickname, .name = std::move(nickname)});
}

void Net::Publish(std::vector<Json::Member> properties) {
  Json record = Json::Record(std::move(properties));
  // Merged here before the record is moved into the message; outside a room Send does nothing and
  // outside_ keeps the values for the next one.
  Merge(NetClient::Get().Local(), record);
  NetClient::Get().Send({.kind = Kind::kProperties, .data = std::move(record)});
}

void Net::Unpublish(const std::string& name) {
  NetClient& client = NetClient::Get();
  // Outside a room this is the whole job. Inside, it clears the copy that was carried in.
  client.outside_.properties.erase(name);
  if (!InRoom()) return;
  client.Local().properties.erase(name);
  // A null value is what Merge on the other clients takes as removal.
  client.Send({.kind = Kind::kProperties, .data = Json::Record({{name, Json()}})});
}

void Net::ShareTemplate(std::string templateName) { NetClient::Get().sharedTemplates_.insert(std::move(templateName)); }

Ref<Object> Net::Spawn(const std::string& templateName, Vec3 position, Quat rotation) {
  NetClient& client = NetClient::Get();
  // The template is loaded before anything is announced, so a missing one is not sent to the room.
  if (!InRoom() || !client.sharedTemplates_.contains(templateName) || !Resources::Load<Template>(templateName)) {
    return nullptr;
  }
  // The serial goes on rising across rooms. Player 3's first two spawns get {3, 1} and {3, 2};
  // after moving to a room as player 2, the next is {2, 3}.
  const ViewId id{client.localNumber_, ++client.lastSerial_};
  // Announced first, so that calls which the copy sends as it is created find their receivers.
  client.Send({.kind = Kind::kSpawn, .name = templateName, .view = id, .data = WritePose(position, rotation)});
  return client.MakeCopy(templateName, id, {position, rotation});
}

Event<>& Net::Connected() { return NetClient::Get().connectedEvent_; }

Event<const std::string&>& Net::Disconnected() { return NetClient::Get().disconnected_; }

Event<const std::string&>& Net::JoinFailed() { return NetClient::Get().joinFailed_; }

Event<>& Net::Joined() { return NetClient::Get().joined_; }

Event<>& Net::Left() { return NetClient::Get().left_; }

Event<const NetPlayer&>& Net::PlayerJoined() { return NetClient::Get().playerJoined_; }

Event<const NetPlayer&>& Net::PlayerLeft() { return NetClient::Get().playerLeft_; }

}  // namespace engine
