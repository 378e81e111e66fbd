/*
 * Loads and unloads scenes on request behind a loading screen. Buttons raise the loader's static
 * events, the one surviving loader passes them to the engine, and the engine's own loaded and
 * unloaded events hide the screen again. Listeners turn those same engine events into callbacks
 * for a single scene.
 */
#include "game/foundation/flow/scene_loader.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

using namespace engine;

namespace SceneManagement {

void SceneLoader::TryCreateInstance() {
  if (instance) return;
  const std::shared_ptr<Template> source = Resources::Load<Template>("SceneLoader");
  if (!source) return;
  LogInfo("{}", source->name);
  Instantiate(*source);
}

void SceneLoader::OnCreate() {
  // A second copy leaves before it binds, so that a request is not handled twice.
  if (instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
  Scenes::Loaded().Bind(this, &SceneLoader::ActiveLoadingScreen, false);
  Scenes::Unloaded().Bind(this, &SceneLoader::ActiveLoadingScreen, false);
  loadScene.Bind(this, &SceneLoader::Load);
  unLoadScene.Bind(this, &SceneLoader::Unload);
  activeLoadingScreen.Bind(this, &SceneLoader::ActiveLoadingScreen);
}

void SceneLoader::Load(int index, LoadMode mode) {
  // A scene already loaded, or a load that cannot start, leaves the remembered index and the
  // screen as they were.
  if (Scenes::IsLoaded(index) || !Scenes::LoadAsync(index, mode)) return;
  buildIndex = index;
  ActiveLoadingScreen(true);
}

void SceneLoader::Unload() {
  // Unloads the scene that Load last remembered; a negative index stands for none.
  if (buildIndex >= 0 && Scenes::IsLoaded(buildIndex)) Scenes::Unload(buildIndex);
}

void SceneLoader::ActiveLoadingScreen(bool active) { loadingScreen->SetActive(active); }

void SceneLoaderButton::OnCreate() {
  // The loader must exist before a click, or nothing would be bound to the event raised.
  SceneLoader::TryCreateInstance();
  Owner().Get<Button>()->clicked.Bind(this, [this] { LoadScene(buildIndex); });
}

void SceneLoaderButton::LoadScene(int index) {
  // A negative index makes this an unload button.
  if (index < 0) return SceneLoader::unLoadScene.Raise();
  SceneLoader::loadScene.Raise(index, loadSceneMode);
}

void SceneLoadListener::OnCreate() {
  const auto forward = [this](Event<Scene&>& from, Event<>& to) {
    from.Bind(this, [this, &to](Scene& scene) {
      // The engine reports every scene, so others are filtered out by index here.
      if (scene.Index() == buildIndex) to.Raise();
    });
  };
  forward(Scenes::Loaded(), loadCallback);
  forward(Scenes::Unloaded(), unLoadCallback);
}

}  // namespace SceneManagement
