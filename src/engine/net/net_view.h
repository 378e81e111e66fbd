#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/net.h"
#include "engine/net/net_message.h"
#include "engine/scene/component.h"

namespace engine {

/// A remote call as its receiver gets it. It comes from another machine: check what it holds.
struct NetCall {
  int sender = 0;  ///< A player's number.
  std::vector<Json> arguments;
};

/// Ties an object to its copies on the other clients, and carries remote calls between them.
class NetView : public Component {
 public:
  /// Set by Net::Spawn. A view that the scene places needs a serial of its own, and belongs to the master.
  ViewId id;

  /// Outside a room every view is.
  bool IsMine() const;
  /// The owner; null once they have left.
  const NetPlayer* Player() const;
  bool IsOwnedBy(int playerNumber) const;

  /// Raises Received(name) on the target's copies, the sender's own too only when the room has sent it back. Does
  /// nothing outside a room.
  void Call(std::string name, CallTarget target, std::vector<Json> arguments = {});
  /// Bind when created, since buffered calls follow a copy's creation at once.
  Event<const NetCall&>& Received(const std::string& name) { return receivers_[name]; }

 private:
  friend class NetClient;

  void OnCreate() override;

  std::map<std::string, Event<const NetCall&>> receivers_;
};

/// Beside a NetView: while enabled, the owner sends the object's world pose and the other copies follow it.
class NetPose : public Component {
 private:
  friend class NetClient;

  void OnCreate() override;
  void OnDisabled() override { goal_.reset(); }
  void OnFrame() override;

  Ref<NetView> view_;
  std::optional<Pose> goal_;
  float nextSend_ = 0.f;  ///< Real time.
};

}  // namespace engine
