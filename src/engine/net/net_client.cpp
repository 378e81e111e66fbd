#include "engine/net/net_client.h"

#include "engine/net/net_view.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using Kind = NetMessage::Kind;

Json WritePose(Vec3 position, Quat rotation) {
  return Json::Record({{"position", position}, {"angles", ToEuler(rotation)}});
}

std::optional<Pose> ReadPose(const Json& data) {
  const auto position = data["position"].AsVec3();
  const auto angles = data["angles"].AsVec3();
  if (!position || !angles) return {};
  return Pose{*position, Euler(*angles)};
}

void Merge(NetPlayer& player, const Json& record) {
  for (std::size_t i = 0; i < record.Names().size(); ++i) player.properties[record.Names()[i]] = record.Items()[i];
}

}  // namespace

void NetClient::ReceiveAll() {
  // Taken first, so that what the handlers send comes back in the next frame.
  std::vector<NetMessage> messages;
  while (auto message = link_ ? link_->Receive() : std::nullopt) messages.push_back(std::move(*message));
  const int visit = visits_;
  for (const NetMessage& message : messages) {
    if (visit != visits_) return;
    try {
      Handle(message);
    } catch (const std::exception& failure) {
      ReportFault(fmt::format("The room's message \"{}\": {}", message.name, failure.what()));
    }
  }
}

void NetClient::Handle(const NetMessage& message) {
  if (message.kind == Kind::kJoined) return AddPlayer(message);
  if (NetPlayer* sender = FindPlayer(message.sender)) HandleFrom(*sender, message);
}

void NetClient::HandleFrom(NetPlayer& sender, const NetMessage& message) {
  NetView* view = FindView(message.view);
  switch (message.kind) {
    case Kind::kJoined:
      break;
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
      if (const auto pose = ReadPose(message.data); pose && !view) MakeCopy(message.name, message.view, *pose);
      break;
    case Kind::kPose:
      if (NetPose* follower = view ? view->Owner().Get<NetPose>().Get() : nullptr; follower && follower->IsRunning()) {
        follower->goal_ = ReadPose(message.data);
      }
      break;
    case Kind::kCall:
      if (view && view->receivers_.contains(message.name)) {
        view->Received(message.name).Raise({sender.number, message.data.Items()});
      }
      break;
  }
}

void NetClient::AddPlayer(const NetMessage& joined) {
  players_.push_back({.number = joined.sender, .userId = joined.name});
  if (Net::InRoom()) playerJoined_.Raise(NetPlayer(players_.back()));
}

void NetClient::RemovePlayer(int number) {
  const NetPlayer gone = *FindPlayer(number);
  std::erase_if(players_, [number](const NetPlayer& player) { return player.number == number; });
  DestroyCopiesOf(number);
  playerLeft_.Raise(gone);
}

void NetClient::DestroyCopiesOf(int player) {
  for (const Ref<NetView>& view : views_) {
    if (view && view->id.owner == player) view->Owner().Destroy();
  }
}

void NetClient::Welcome(int number) {
  localNumber_ = number;
  Net::SetNickname(outside_.nickname);
  Net::Publish({outside_.properties.begin(), outside_.properties.end()});
  joined_.Raise();
}

NetPlayer& NetClient::Local() {
  NetPlayer* player = FindPlayer(localNumber_);
  return player ? *player : outside_;
}

NetPlayer* NetClient::FindPlayer(int number) {
  const auto found = std::ranges::find(players_, number, &NetPlayer::number);
  return found == players_.end() ? nullptr : &*found;
}

void NetClient::Register(NetView& view) {
  std::erase_if(views_, [](const Ref<NetView>& each) { return !each; });
  views_.emplace_back(view);
}

NetView* NetClient::FindView(ViewId id) const {
  const auto found = std::ranges::find_if(views_, [id](const Ref<NetView>& view) { return view && view->id == id; });
  return found == views_.end() ? nullptr : found->Get();
}

Ref<Object> NetClient::MakeCopy(const std::string& templateName, ViewId id, Pose pose) {
  const auto source = Resources::Load<Template>(templateName);
  if (!source) return nullptr;
  const auto build = [&](Object& root) {
    source->build(root);
    root.GetOrAdd<NetView>().id = id;
  };
  return Instantiate({source->name, build}, pose.position, pose.rotation);
}

void NetClient::Send(NetMessage message) {
  if (Net::InRoom()) link_->Send(std::move(message));
}

void NetClient::SendPose(const NetView& view) {
  Send({.kind = Kind::kPose, .view = view.id, .data = WritePose(view.Owner().Position(), view.Owner().Rotation())});
}

const Json& NetPlayer::Property(std::string_view name) const {
  static const Json kNone;
  const auto found = properties.find(name);
  return found == properties.end() ? kNone : found->second;
}

void Net::Join(std::unique_ptr<RoomLink> link) {
  LeaveRoom();
  NetClient::Get().link_ = std::move(link);
}

void Net::LeaveRoom() {
  NetClient& client = NetClient::Get();
  const bool wasInRoom = InRoom();
  client.outside_.nickname = client.Local().nickname;
  client.outside_.properties = client.Local().properties;
  for (const NetPlayer& player : client.players_) client.DestroyCopiesOf(player.number);
  client.players_.clear();
  client.localNumber_ = 0;
  client.link_.reset();
  ++client.visits_;
  if (wasInRoom) client.left_.Raise();
}

bool Net::InRoom() { return NetClient::Get().localNumber_ != 0; }

bool Net::IsMaster() { return InRoom() && Players().front().number == LocalPlayer().number; }

const NetPlayer& Net::LocalPlayer() { return NetClient::Get().Local(); }

const std::vector<NetPlayer>& Net::Players() { return NetClient::Get().players_; }

void Net::SetNickname(std::string nickname) {
  NetClient::Get().Local().nickname = nickname;
  NetClient::Get().Send({.kind = Kind::kNickname, .name = std::move(nickname)});
}

void Net::Publish(std::vector<Json::Member> properties) {
  Json record = Json::Record(std::move(properties));
  Merge(NetClient::Get().Local(), record);
  NetClient::Get().Send({.kind = Kind::kProperties, .data = std::move(record)});
}

Ref<Object> Net::Spawn(const std::string& templateName, Vec3 position, Quat rotation) {
  if (!InRoom() || !Resources::Load<Template>(templateName)) return nullptr;
  NetClient& client = NetClient::Get();
  const ViewId id{client.localNumber_, ++client.lastSerial_};
  // Announced first, so that calls which the copy sends as it is created find their receivers.
  client.Send({.kind = Kind::kSpawn, .name = templateName, .view = id, .data = WritePose(position, rotation)});
  return client.MakeCopy(templateName, id, {position, rotation});
}

Event<>& Net::Joined() { return NetClient::Get().joined_; }

Event<>& Net::Left() { return NetClient::Get().left_; }

Event<const NetPlayer&>& Net::PlayerJoined() { return NetClient::Get().playerJoined_; }

Event<const NetPlayer&>& Net::PlayerLeft() { return NetClient::Get().playerLeft_; }

}  // namespace engine
