#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/net/net.h"
#include "engine/net/net_message.h"

namespace engine {

class NetView;

/// This client's picture of the room, kept up by the room's messages. The game uses it through Net and NetView.
class NetClient : public Service<NetClient> {
 public:
  /// At the start of a frame.
  void ReceiveAll();

  void Register(NetView& view);
  /// Does nothing outside a room.
  void Send(NetMessage message);
  void SendPose(const NetView& view);
  NetPlayer* FindPlayer(int number);

 private:
  friend class Net;

  void Handle(const NetMessage& message);
  void HandleFrom(NetPlayer& sender, const NetMessage& message);
  void AddPlayer(const NetMessage& joined);
  void RemovePlayer(int number);
  void DestroyCopiesOf(int player);
  void Welcome(int number);
  NetPlayer& Local();
  NetView* FindView(ViewId id) const;
  Ref<Object> MakeCopy(const std::string& templateName, ViewId id, Pose pose);

  std::unique_ptr<RoomLink> link_;
  int localNumber_ = 0;
  NetPlayer outside_;  ///< The local player while not in a room.
  std::vector<NetPlayer> players_;
  std::vector<Ref<NetView>> views_;
  int lastSerial_ = 0;
  int visits_ = 0;  ///< Counts the rooms left, whose remaining messages are dropped.
  Event<> joined_, left_;
  Event<const NetPlayer&> playerJoined_, playerLeft_;
};

}  // namespace engine
