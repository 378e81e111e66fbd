/*
 * Keeps pointers to the enrolled events and clears them together.
 */
#include "game/foundation/scene_event.h"

namespace {

std::vector<engine::detail::HandlerList*>& Roll() {
  // A local static is built on first use, so events can enrol during static initialisation,
  // whichever source file comes first.
  static std::vector<engine::detail::HandlerList*> roll;
  return roll;
}

}  // namespace

void SceneEvents::Enrol(engine::detail::HandlerList& event) { Roll().push_back(&event); }

void SceneEvents::ClearAll() {
  for (auto* event : Roll()) event->Clear();
}
