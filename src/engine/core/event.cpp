/*
 * Keeps an event's handlers as a shared immutable list. Each change copies the living handlers,
 * edits the copy and swaps it in, which also drops those whose owner is gone; a dispatch walks the
 * list it started with.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine::detail {

bool HandlerList::HasHandler() const { return handlers_ && std::ranges::any_of(*handlers_, &Handler::IsAlive); }

void HandlerList::Add(Handler handler) {
  std::vector<Handler> handlers = LivingHandlers();
  handlers.push_back(std::move(handler));
  Replace(std::move(handlers));
}

void HandlerList::RemoveLast(Lifeline owner, Identity identity) {
  std::vector<Handler> handlers = LivingHandlers();
  const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
    return handler.owner == owner && handler.identity == identity;
  });
  if (last == handlers.rend()) return;
  // base() points one past the match, hence the step back.
  handlers.erase(std::prev(last.base()));
  Replace(std::move(handlers));
}

void HandlerList::RemoveAll(Lifeline owner) {
  std::vector<Handler> handlers = LivingHandlers();
  // Handlers without an owner carry an empty lifeline, so `owned` keeps them from being matched by
  // it.
  std::erase_if(handlers, [&](const Handler& handler) { return handler.owned && handler.owner == owner; });
  Replace(std::move(handlers));
}

void HandlerList::Dispatch(void* arguments) const {
  // A handler may destroy the event itself, so nothing but the snapshot is touched from here on.
  const auto snapshot = handlers_;
  if (!snapshot) return;
  for (const Handler& handler : *snapshot) {
    // Checked again for each one, as an earlier handler may have destroyed this one's owner.
    if (handler.IsAlive()) handler.call(arguments);
  }
}

std::vector<HandlerList::Handler> HandlerList::LivingHandlers() const {
  std::vector<Handler> living;
  if (handlers_) std::ranges::copy_if(*handlers_, std::back_inserter(living), &Handler::IsAlive);
  return living;
}

void HandlerList::Replace(std::vector<Handler> handlers) {
  handlers_ = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

}  // namespace engine::detail
