/*
 * Packs a message raised on onCallRPC into a single remote call, which receiving copies unpack and
 * hand to the container named by its first element.
 */
#include "game/online/rpc_view.h"

#include "engine/net/net_view.h"

using namespace engine;

namespace {

constexpr char kGenericCall[] = "KOV_GenericRPC";

}  // namespace

void KOV_RPCView::OnCreate() {
  view_ = Owner().Get<NetView>();
  if (view_->IsMine()) onCallRPC.Bind(this, &KOV_RPCView::CallRPC);
  view_->Received(kGenericCall).Bind(this, [this](const NetCall& call) {
    // Only the owner's calls count. The whole list travels as one array, hence arguments[0].
    if (view_->IsOwnedBy(call.sender) && !call.arguments.empty()) KOV_GenericRPC(call.arguments[0].Items());
  });
}

void KOV_RPCView::CallRPC(const Arguments& args, CallTarget target) {
  view_->Call(kGenericCall, target, {Json::Array(args)});
}

void KOV_RPCView::KOV_GenericRPC(const Arguments& args) {
  // An empty list or a first element that isn't text is dropped.
  const std::optional<std::string> name = args.empty() ? std::nullopt : args[0].AsString();
  if (!name) return;
  const auto receiver = std::ranges::find(m_eventContainer, *name, &KOV_RPC_Event_Container::FuncName);
  if (receiver == m_eventContainer.end()) return;
  receiver->CallEvent(args);
  LogError("{} {}", *name, Json::Array(args).Write());
}
