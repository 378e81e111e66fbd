#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace engine {

/// The running components that get one of the three repeating callbacks, in the order they were started or
/// switched back on. It may change while it runs.
class TickList {
 public:
  TickList(Component::Tick tick, void (Component::*callback)()) : tick_(tick), callback_(callback) {}

  void Add(Component& component);
  void Remove(Component& component);
  void Run();

 private:
  void CloseGaps();

  Component::Tick tick_;
  void (Component::*callback_)();
  std::vector<Component*> components_;  ///< Null where one was removed.
  bool hasGaps_ = false;
};

/// Owns every scene and object, and takes components through their life.
class World : public Service<World> {
 public:
  World();

  // Scenes

  /// A scene that is dormant until it begins.
  Scene& AddScene(std::string name, int index);
  /// Activates its objects and creates their components in the order they were added.
  void Begin(Scene& scene);
  /// Disables and destroys its objects now. Not from inside a callback.
  void Remove(Scene& scene);
  Scene& ActiveScene() const { return *active_; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  Scene& KeptScene() const { return *scenes_.front(); }
  /// The scenes that have begun, but for the kept one.
  std::vector<Scene*> LoadedScenes() const;

  // Objects and components

  Object& AddObject(Scene& scene, Object* parent, std::string name);
  /// Builds a tree dormant, then wakes it.
  Object& Construct(Object* parent, std::string name, const std::function<void(Object&)>& build);
  void Adopt(Component& component);
  /// Brings the tree's activity, and its components' life, in line with its switches and its place.
  void Refresh(Object& object);
  void Refresh(Component& component);
  void DestroyLater(Object& object, float delay);
  void DestroyLater(Component& component);
  /// Oldest first, dormant ones too.
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
  const std::vector<Ref<Component>>& Components() const { return components_; }
  /// Rises with every component created, so that a cache of who listens can tell it is out of date.
  std::uint64_t Creations() const { return creations_; }

  // The frame

  void RunPhysicsCallbacks() { Run(Component::kPhysicsTick); }
  void RunFrameCallbacks() { Run(Component::kFrameTick); }
  void RunLateCallbacks() { Run(Component::kLateTick); }
  void StartNewComponents();
  void DestroyDoomed();
  /// Tells every component, then removes every scene.
  void Quit();

 private:
  struct DoomedObject {
    Ref<Object> object;
    double deadline;
  };

  static void UpdateActivity(Object& object, std::vector<Component*>& affected);
  void RefreshInOrder(std::vector<Component*> components);
  void Enable(Component& component);
  void Disable(Component& component);
  void Run(Component::Tick tick);
  void DestroyNow(std::vector<Object*> roots);
  void Finish(const std::vector<Component*>& components);
  void DestroyNow(Component& component);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Ref<Component>> components_;
  std::uint64_t nextSerial_ = 0;
  std::uint64_t creations_ = 0;

  std::vector<Ref<Component>> unstarted_;
  TickList ticks_[Component::kTickCount];
  std::vector<DoomedObject> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
