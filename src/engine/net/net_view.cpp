/*
 * Answers who owns a networked object, hands its remote calls to the client as messages, and keeps
 * its pose in step. The owner sends its pose at most once per interval, and the other copies ease
 * toward the goal they hold.
 */
#include "engine/net/net_view.h"

#include "engine/net/net_client.h"

namespace engine {

bool NetView::IsMine() const { return !Net::InRoom() || IsOwnedBy(Net::LocalPlayer().number); }

const NetPlayer* NetView::Player() const {
  if (id.owner != 0) return NetClient::Get().FindPlayer(id.owner);
  // Owner 0 marks an object no player spawned: in a room it belongs to whoever is first in the
  // player list.
  return Net::InRoom() ? &Net::Players().front() : &Net::LocalPlayer();
}

bool NetView::IsOwnedBy(int playerNumber) const {
  const NetPlayer* player = Player();
  return player && player->number == playerNumber;
}

void NetView::Call(std::string name, CallTarget target, std::vector<Json> arguments) {
  NetClient::Get().Send({NetMessage::Kind::kCall, std::move(name), id, Json::Array(std::move(arguments)), target});
}

void NetView::OnCreate() { NetClient::Get().Register(*this); }

void NetPose::OnCreate() { view_ = Owner().Get<NetView>(); }

void NetPose::OnFrame() {
  constexpr float kSendInterval = 0.1f;
  constexpr float kCatchUpRate = 12.f;  // Per second.
  if (!Net::InRoom()) return;
  if (view_->IsMine()) {
    if (Time::RealNow() < nextSend_) return;
    nextSend_ = Time::RealNow() + kSendInterval;
    NetClient::Get().SendPose(*view_);
  } else if (goal_) {
    // The share grows with the frame's length, so the pace is the same at any frame rate: a frame
    // of 0.1 s closes 1 - e^-1.2, about 0.70, of the gap.
    const float share = 1.f - std::exp(-kCatchUpRate * Time::RealDelta());
    Owner().SetPose(Lerp(Owner().Position(), goal_->position, share),
                    Slerp(Owner().Rotation(), goal_->rotation, share));
  }
}

}  // namespace engine
