#pragma once

#include <string>
#include <vector>

#include "engine/net/net_message.h"
#include "engine/scene/component.h"

namespace engine {
class NetView;
}

/// Beside a NetView: carries named messages from the object's owner to all its copies, through one remote call.
class KOV_RPCView : public engine::Component {
 public:
  /// The first is the receiver's name.
  using Arguments = std::vector<engine::Json>;

  struct KOV_RPC_Event_Container {
    std::string FuncName;
    engine::Event<const Arguments&> callback;

    void CallEvent(const Arguments& args) const { callback.Raise(args); }
  };

  /// Raise it to send. It has a handler only on the owner's client.
  engine::Event<const Arguments&, engine::CallTarget> onCallRPC;
  std::vector<KOV_RPC_Event_Container> m_eventContainer;

  void CallRPC(const Arguments& args, engine::CallTarget target);
  /// Hands the arguments to the first container of that name, if there is one.
  void KOV_GenericRPC(const Arguments& args);

 private:
  void OnCreate() override;

  engine::Ref<engine::NetView> view_;
};
