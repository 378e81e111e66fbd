#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// The nearest object, from `object` upwards, with a running component that is one of the handlers.
template <class... Handlers>
Object* NearestWith(Object* object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsRunning() && (dynamic_cast<Handlers*>(component.get()) || ...)) return object;
    }
  }
  return nullptr;
}

/// What a press on `hit` goes to.
inline Object* PressTarget(Object* hit) {
  return NearestWith<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit);
}

/// Follows each finger, and turns what it does into calls of the handlers in pointer.h.
class PointerRouter {
 public:
  void Run();

 private:
  struct Track {
    PointerEvent event;
    std::vector<Ref<Object>> entered;  ///< From the hit upwards.
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
  };

  Track& TrackOf(int finger);
  void FollowMouse();
  void Follow(const Touch& touch);
  static void Hover(Track& track, Object* hit);
  static void Press(Track& track);
  static void Drag(Track& track);
  static void Release(Track& track);

  std::vector<Track> tracks_;  ///< One for each finger number ever seen.
};

}  // namespace engine
