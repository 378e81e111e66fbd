#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

/// A loaded set of objects.
class Scene : public Tracked {
 public:
  Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}

  const std::string& Name() const { return name_; }
  /// Its place in the list of scenes; -1 for one that is not in the list.
  int Index() const { return index_; }
  /// A new object at the top of the scene.
  Object& Add(std::string name, Vec3 position = {}, Vec3 angles = {});
  const std::vector<Object*>& Roots() const { return roots_; }

 private:
  friend class Object;
  friend class World;

  std::string name_;
  int index_;
  std::vector<Object*> roots_;
  bool begun_ = false;
};

/// The coroutine that fills a scene. `co_yield 0.4f` says how much is done and, in a background load, lets a frame
/// pass, so yield between the slow steps. A quick one just ends with `co_return`.
class [[nodiscard]] SceneBuild {
 public:
  struct promise_type {
    float progress = 0.f;

    SceneBuild get_return_object() { return SceneBuild(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(float done) {
      progress = done;
      return {};
    }
    void return_void() { progress = 1.f; }
    void unhandled_exception() { throw; }
  };

  SceneBuild(SceneBuild&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~SceneBuild() {
    if (handle_) handle_.destroy();
  }

  void Advance() { handle_.resume(); }
  bool IsDone() const { return handle_.done(); }
  float Progress() const { return handle_.promise().progress; }

 private:
  explicit SceneBuild(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

enum class LoadMode { kSingle, kAdditive };

/// A background load, to be polled.
struct SceneLoad {
  float progress = 0.f;  ///< Rises to 0.9, rests there until the scene begins, then is 1.
  bool done = false;
  bool mayBegin = true;  ///< Clear it to hold the finished scene back.
};

/// The list of scenes, and loading them. Scenes change between frames, never inside a callback. An unknown scene is
/// refused with a line in the log.
class Scenes {
 public:
  Scenes() = delete;

  /// The order of registering gives the indices.
  static void Register(std::string name, std::function<SceneBuild(Scene&)> build);

  /// The scene is built in one go and begins with the next frame.
  static void Load(std::string_view name, LoadMode mode = LoadMode::kSingle);
  static void Load(int index, LoadMode mode = LoadMode::kSingle);
  /// The scene is built a step a frame while the present one runs on. None when refused.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::kSingle);
  static std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::kSingle);
  /// Before the next frame. The only loaded scene is not unloaded.
  static void Unload(int index);

  /// The scene that new objects join: the last one loaded singly, or an empty unnamed one before that.
  static Scene& Active();
  static bool IsLoaded(int index);

  /// After the scene's components were created, before they start.
  static Event<Scene&>& Loaded();
  /// After the scene's objects are gone.
  static Event<Scene&>& Unloaded();
};

}  // namespace engine
