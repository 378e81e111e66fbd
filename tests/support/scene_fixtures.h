#pragma once

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

/// Counts the raises of an event.
class Tally : public engine::Tracked {
 public:
  template <class... Args>
  explicit Tally(engine::Event<Args...>& event) {
    event.Bind(this, [this] { ++count; });
  }

  int count = 0;
};

/// A new child widget with a T.
template <class T>
T& AddPart(engine::Object& parent, std::string name = "Part") {
  return engine::AddWidget(parent, std::move(name)).Owner().Add<T>();
}

inline engine::Object& AddHidden(engine::Object& parent, std::string name = "Hidden") {
  engine::Object& child = engine::AddWidget(parent, std::move(name)).Owner();
  child.SetActive(false);
  return child;
}

/// Registers a scene that `fill` builds in one go.
inline void RegisterScene(
    std::string name, const std::function<void(engine::Scene&)>& fill = [](engine::Scene&) {}) {
  // A coroutine keeps its own copy of what it is given, so `fill` is taken by value here.
  const auto build = [](engine::Scene& scene, std::function<void(engine::Scene&)> fill) -> engine::SceneBuild {
    fill(scene);
    co_return;
  };
  engine::Scenes::Register(std::move(name), [=](engine::Scene& scene) { return build(scene, fill); });
}
