#pragma once

#include "engine/scene/component.h"

namespace Qz {

/// Base of a manager T of which there is one. The first wins; a later one removes itself and leaves its object.
template <class T>
class Singleton : public engine::Component {
 public:
  static inline engine::Ref<T> Instance;

  bool dontDestroyOnLoad = false;

 protected:
  /// In place of OnCreate, for the one that wins.
  virtual void AwakeSingleton() {}

 private:
  void OnCreate() final {
    if (Instance) {
      SetEnabled(false);  // It must not start in the frame that it has left.
      Destroy();
      return;
    }
    Instance = static_cast<T*>(this);
    if (dontDestroyOnLoad) Owner().KeepAcrossScenes();
    AwakeSingleton();
  }
};

}  // namespace Qz
