#pragma once

#include <cassert>

namespace engine {

/// Base of the engine's one-of-a-kind systems. The Runtime owns them, so a new Runtime starts from a clean slate;
/// this only makes the living one reachable from the system's public functions.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Get() {
    assert(current_ && "no Runtime is alive");
    return *static_cast<T*>(current_);
  }
  static bool Exists() { return current_ != nullptr; }

 protected:
  Service() { current_ = this; }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace engine
