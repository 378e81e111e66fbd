// Loading scenes by their index, behind an overlay.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace SceneManagement {

/// One for the whole run, made from the Template resource "SceneLoader". It is reached through its static events.
class SceneLoader : public engine::Component {
 public:
  static inline engine::Ref<SceneLoader> instance;
  static inline engine::Event<int, engine::LoadMode> loadScene;
  static inline engine::Event<> unLoadScene;
  static inline engine::Event<bool> activeLoadingScreen;

  int buildIndex = -1;  ///< The scene that it loaded last.
  engine::Ref<engine::Object> loadingScreen;

  static void TryCreateInstance();

  /// Does nothing for a scene that is loaded already.
  void Load(int index, engine::LoadMode mode);
  void Unload();
  void ActiveLoadingScreen(bool active);

 private:
  void OnCreate() override;
};

/// Makes the Button beside it load a scene.
class SceneLoaderButton : public engine::Component {
 public:
  int buildIndex = 0;  ///< A negative one unloads the scene loaded last.
  engine::LoadMode loadSceneMode = engine::LoadMode::kSingle;

  void LoadScene(int index);

 private:
  void OnCreate() override;
};

/// Reports the coming and going of one scene.
class SceneLoadListener : public engine::Component {
 public:
  int buildIndex = 0;
  engine::Event<> loadCallback;
  engine::Event<> unLoadCallback;

 private:
  void OnCreate() override;
};

}  // namespace SceneManagement
