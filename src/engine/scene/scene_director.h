#pragma once

#include <deque>
#include <optional>

#include "engine/core/service.h"
#include "engine/scene/scenes.h"

namespace engine {

/// What stands behind Scenes: the list of scenes, and the queue of loads that it works off between frames.
class SceneDirector : public Service<SceneDirector> {
 public:
  /// Builds on, and switches scenes when one is ready. Called before a frame's first callback.
  void Advance();

  /// Wall-clock seconds that building and beginning the last scene took.
  double LastLoadSeconds() const { return lastLoadSeconds_; }

 private:
  friend class Scenes;

  struct Entry {
    std::string name;
    std::function<SceneBuild(Scene&)> build;
  };

  struct Request {
    int index;
    LoadMode mode;
    bool inBackground;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    Scene* scene = nullptr;
    std::optional<SceneBuild> build;
    double seconds = 0;
  };

  std::optional<int> IndexOf(std::string_view name) const;
  std::shared_ptr<SceneLoad> Enqueue(int index, LoadMode mode, bool inBackground);
  /// True when the request is over, for better or worse.
  bool Work(Request& request);
  void Begin(Request& request);
  void Remove(Scene& scene);

  std::deque<Entry> entries_;
  std::deque<Request> requests_;
  std::vector<int> unloads_;
  Event<Scene&> loaded_;
  Event<Scene&> unloaded_;
  double lastLoadSeconds_ = 0;
};

}  // namespace engine
