#pragma once

#include "engine/core/event.h"

/// The roll of all SceneEvents.
class SceneEvents {
 public:
  SceneEvents() = delete;

  static void Enrol(engine::detail::HandlerList& event);
  static void ClearAll();
};

/// A static event whose handlers last for one scene. It enrols itself, so Common::ClearAllBindings cannot miss it.
/// Only for static storage.
template <class... Args>
class SceneEvent : public engine::Event<Args...> {
 public:
  SceneEvent() { SceneEvents::Enrol(*this); }
  SceneEvent(const SceneEvent&) = delete;
  SceneEvent& operator=(const SceneEvent&) = delete;
};
