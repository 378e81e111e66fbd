// References that know when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Tells whether a Tracked thing still exists. A default one is dead.
class Lifeline {
 public:
  bool IsAlive() const { return generation_ && *generation_ == expected_; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  std::uint32_t* generation_ = nullptr;
  std::uint32_t expected_ = 0;
};

/// Base of everything that a Ref can point at or that can own an event handler.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifeline& Life() const { return life_; }

 protected:
  /// Empties every Ref to this, ahead of the destructor.
  void EndLife();

 private:
  Lifeline life_;
};

namespace detail {

[[noreturn]] void ThrowEmptyRef(const char* signature);

template <class T>
Lifeline LifeOf(T* target) {
  if constexpr (std::is_base_of_v<Tracked, T>) {
    return target ? target->Life() : Lifeline{};
  } else {
    const auto* tracked = dynamic_cast<const Tracked*>(target);
    return tracked ? tracked->Life() : Lifeline{};
  }
}

}  // namespace detail

/// Points at an object, a component or an interface that a component implements, and reads as none once that is
/// destroyed. Using an empty one is a fault. It converts to a plain pointer, so it tests and compares like one.
/// T needs only a forward declaration where the Ref is declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), life_(detail::LifeOf(target)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.IsAlive()) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }

  /// The same target as another type, or none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  T* target_ = nullptr;
  Lifeline life_;
};

}  // namespace engine
