#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/net/net.h"
#include "engine/net/net_message.h"
#include "engine/scene/scenes.h"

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

  void HandleService(const NetMessage& message);
  void Handle(const NetMessage& message);
  void FollowScene(const std::string& name);
  void Drop(const std::string& cause);
  void Reconnect();
  void SendToService(NetMessage message);
  void HandleFrom(NetPlayer& sender, const NetMessage& message);
  void AddPlayer(const NetMessage& joined);
  void RemovePlayer(int number);
  void DestroyCopiesOf(int player);
  void Welcome(int number);
  NetPlayer& Local();
  NetView* FindView(ViewId id) const;
  Ref<Object> MakeCopy(const std::string& templateName, ViewId id, Pose pose);

  std::unique_ptr<RoomLink> link_;
  bool serviceLine_ = false;  ///< The link outlives its rooms.
  bool connected_ = false;    ///< The service answered the hello.
  bool leaving_ = false;      ///< Until the service says the client is out of its room.
  NetService service_;
  NetMessage hello_;
  bool mayStartProgram_ = false;  ///< The link goes to the service of service_.
  bool startedProgram_ = false;
  std::chrono::steady_clock::time_point retryUntil_;  ///< While the service's program is starting.
  std::string roomName_;
  std::deque<NetMessage> pending_;        ///< Received, not yet handled.
  std::shared_ptr<SceneLoad> sceneLoad_;  ///< The master's scene, while it loads.
  int localNumber_ = 0;
  NetPlayer outside_;  ///< The local player while not in a room.
  std::vector<NetPlayer> players_;
  std::vector<Ref<NetView>> views_;
  std::set<std::string, std::less<>> sharedTemplates_, sharedScenes_;
  int lastSerial_ = 0;
  Event<> connectedEvent_, joined_, left_;
  Event<const std::string&> disconnected_, joinFailed_;
  Event<const NetPlayer&> playerJoined_, playerLeft_;
};

}  // namespace engine
