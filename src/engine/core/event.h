#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
namespace detail {

template <class T>
T* PointerTo(T& target) {
  return &target;
}
template <class T>
T* PointerTo(T* target) {
  return target;
}
template <class T>
T* PointerTo(Ref<T> target) {
  return &*target;
}

/// The part of Event that does not depend on its arguments.
class HandlerList {
 public:
  /// Whether a raise would reach anyone.
  bool HasHandler() const;
  void Clear() { handlers_.reset(); }

 protected:
  /// The bytes of a function or method pointer; zero for a closure.
  using Identity = std::array<std::uintptr_t, 2>;

  struct Handler {
    bool owned;
    Lifeline owner;
    Identity identity;
    std::function<void(void* arguments)> call;

    bool IsAlive() const { return !owned || owner.IsAlive(); }
  };

  template <class F>
  static Identity IdentityOf(const F& function) {
    Identity identity{};
    if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
      std::memcpy(identity.data(), &function, sizeof function);
    }
    return identity;
  }

  void Add(Handler handler);
  void RemoveLast(Lifeline owner, Identity identity);
  void RemoveAll(Lifeline owner);
  void Dispatch(void* arguments) const;

 private:
  std::vector<Handler> LivingHandlers() const;
  void Replace(std::vector<Handler> handlers);

  /// Replaced, never edited, so that a raise in progress keeps its snapshot without copying.
  std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace detail

/// A list of handlers that run in the order bound. Changes made during a raise count from the next one. A handler may
/// take the event's arguments or none. Its owner (a reference, pointer or Ref) ends it by being destroyed.
///
///     changed.Bind(this, &Gauge::Show);                          // receives the arguments
///     clicked.Bind(settings, &Settings::SetActivePanel, false);  // receives fixed ones
///     clicked.Bind(this, [this] { Close(); });
template <class... Args>
class Event : public detail::HandlerList {
 public:
  template <class Owner, class F, class... Fixed>
  void Bind(Owner&& owner, F handler, Fixed... fixed) {
    auto* target = detail::PointerTo(owner);
    const Lifeline life = detail::LifeOf(target);
    if constexpr (!std::is_member_function_pointer_v<F>) {
      static_assert(sizeof...(Fixed) == 0, "a closure captures its fixed arguments");
      Add({true, life, IdentityOf(handler), Adapt(handler)});
    } else if constexpr (std::is_invocable_v<F, decltype(target), Fixed&...>) {
      Add({true, life, IdentityOf(handler), [=](void*) { (target->*handler)(fixed...); }});
    } else {
      static_assert(sizeof...(Fixed) == 0, "the fixed arguments don't fit the method");
      Add({true, life, IdentityOf(handler), Adapt([=](Args&... args) { (target->*handler)(args...); })});
    }
  }
  /// A handler without an owner: a free function, or a closure that holds nothing that can be destroyed but by Ref.
  template <class F>
  void Bind(F handler) {
    Add({false, {}, IdentityOf(handler), Adapt(handler)});
  }

  /// Makes this the only handler.
  template <class... Binding>
  void Assign(Binding&&... binding) {
    Clear();
    Bind(std::forward<Binding>(binding)...);
  }

  /// Removes the last binding of that method of that owner, if there is one.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Unbind(Owner&& owner, Method method) {
    RemoveLast(detail::LifeOf(detail::PointerTo(owner)), IdentityOf(method));
  }
  template <class... Parameters>
  void Unbind(void (*function)(Parameters...)) {
    RemoveLast({}, IdentityOf(function));
  }
  /// Removes every handler of that owner, closures too.
  template <class Owner>
  void UnbindAll(Owner&& owner) {
    RemoveAll(detail::LifeOf(detail::PointerTo(owner)));
  }

  void Raise(Args... args) const {
    Arguments arguments{args...};
    Dispatch(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class F>
  static std::function<void(void*)> Adapt(F function) {
    return [function]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<F&, Args&...>) {
        std::apply(function, *static_cast<Arguments*>(arguments));
      } else {
        function();
      }
    };
  }
};

}  // namespace engine
