/*
 * Turns requests to load and unload scenes into work that SceneDirector::Advance does between
 * frames. Unloads go first, then the request at the front of the queue gets one turn; those behind
 * it wait until it is over. A request adds a scene that has not begun, fills it by resuming its
 * coroutine, and then begins it, in single mode after removing the scenes loaded before. The
 * caller of a background load follows it through the shared SceneLoad.
 */
#include "engine/scene/scenes.h"

#include <chrono>

#include "engine/platform/device.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;

// Several scenes can share an index after additive loads; the one added first is found. Negative
// indices find nothing, because scenes outside the list all carry -1.
Scene* FindLoaded(int index) {
  const std::vector<Scene*> loaded = World::Get().LoadedScenes();
  const auto found = std::ranges::find(loaded, index, &Scene::Index);
  return found == loaded.end() || index < 0 ? nullptr : *found;
}

void Announce(const Event<Scene&>& event, Scene& scene) {
  try {
    event.Raise(scene);
  } catch (const std::exception& failure) {
    ReportFault(fmt::format("a listener to the scene \"{}\": {}", scene.Name(), failure.what()));
  }
}

}  // namespace

Object& Scene::Add(std::string name, Vec3 position, Vec3 angles) {
  Object& object = World::Get().AddObject(*this, nullptr, std::move(name));
  object.SetLocalPose(position, Euler(angles));
  return object;
}

void Scenes::Register(std::string name, std::function<SceneBuild(Scene&)> build) {
  SceneDirector::Get().entries_.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name, LoadMode mode) {
  if (const auto index = SceneDirector::Get().IndexOf(name)) Load(*index, mode);
}

void Scenes::Load(int index, LoadMode mode) { SceneDirector::Get().Enqueue(index, mode, false); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
  const auto index = SceneDirector::Get().IndexOf(name);
  return index ? LoadAsync(*index, mode) : nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index, LoadMode mode) {
  return SceneDirector::Get().Enqueue(index, mode, true);
}

void Scenes::Unload(int index) { SceneDirector::Get().unloads_.push_back(index); }
Scene& Scenes::Active() { return World::Get().ActiveScene(); }
bool Scenes::IsLoaded(int index) { return FindLoaded(index) != nullptr; }
Event<Scene&>& Scenes::Loaded() { return SceneDirector::Get().loaded_; }
Event<Scene&>& Scenes::Unloaded() { return SceneDirector::Get().unloaded_; }

std::optional<int> SceneDirector::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  if (found != entries_.end()) return int(found - entries_.begin());
  LogError("there is no scene \"{}\"", name);
  return std::nullopt;
}

std::shared_ptr<SceneLoad> SceneDirector::Enqueue(int index, LoadMode mode, bool inBackground) {
  if (index >= 0 && index < std::ssize(entries_))
    return requests_.emplace_back(Request{index, mode, inBackground}).status;
  LogError("there is no scene {}", index);
  return nullptr;
}

void SceneDirector::Advance() {
  // The list is swapped out first, so an unload requested by a callback in this loop waits for the
  // next Advance.
  for (const int index : std::exchange(unloads_, {})) {
    Scene* scene = FindLoaded(index);
    // Checked afresh for each index: with only scenes 1 and 2 loaded, unloading both removes 1 and
    // keeps 2.
    if (!scene || World::Get().LoadedScenes().size() == 1) continue;
    Remove(*scene);
    // World falls back to the kept scene when the active one goes, so a loaded scene takes over
    // here.
    if (&Scenes::Active() == &World::Get().KeptScene()) World::Get().SetActiveScene(*World::Get().LoadedScenes()[0]);
  }

  if (requests_.empty()) return;
  // This reference outlives loads queued by callbacks during Work, since adding at the end of a
  // deque moves no element.
  Request& request = requests_.front();
  const auto start = std::chrono::steady_clock::now();
  const bool over = Work(request);
  request.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!over) return;
  request.status->done = true;
  lastLoadSeconds_ = request.seconds;
  requests_.pop_front();
}

bool SceneDirector::Work(Request& request) {
  const Entry& entry = entries_[size_t(request.index)];
  if (!request.scene) {
    request.scene = &World::Get().AddScene(entry.name, request.index);
    request.build.emplace(entry.build(*request.scene));
  }

  try {
    while (!request.build->IsDone()) {
      request.build->Advance();
      request.status->progress = request.build->Progress() * kProgressWhenBuilt;
      // One step a frame, even after the last one, so the scene begins in a later Advance. A yield
      // of 0.4 shows as 0.36, and the finished build as 0.9.
      if (request.inBackground) return false;
    }
  } catch (const std::exception& failure) {
    ReportFault(fmt::format("building the scene \"{}\": {}", entry.name, failure.what()));
    World::Get().Remove(*request.scene);
    // A failed build also counts as over, so its status ends with `done` set while progress is
    // short of 1.
    return true;
  }

  // While mayBegin is cleared, progress stays below 1 and the request keeps its place at the
  // front, holding up later loads.
  if (request.status->mayBegin) Begin(request);
  return request.status->progress == 1.f;
}

void SceneDirector::Begin(Request& request) {
  World& world = World::Get();
  if (request.mode == LoadMode::kSingle) {
    // The new scene has not begun, so LoadedScenes leaves it out and it survives this loop.
    for (Scene* old : world.LoadedScenes()) Remove(*old);
    world.SetActiveScene(*request.scene);
  }
  request.status->progress = 1.f;
  world.Begin(*request.scene);
  Announce(loaded_, *request.scene);
}

void SceneDirector::Remove(Scene& scene) {
  // The real scene is freed before the announcement, so listeners get a copy with its name and
  // index but no objects.
  Scene gone(scene.Name(), scene.Index());
  World::Get().Remove(scene);
  ReturnFreedMemory();
  Announce(unloaded_, gone);
}

}  // namespace engine
