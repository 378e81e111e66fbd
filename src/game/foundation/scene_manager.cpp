/*
 * Publishes the scene's manager and camera through static references. OnCreate claims Instance and
 * starts the search for the camera, which ends by raising OnSceneCameraFinded once both camera
 * references are filled. OnStart binds SceneChange, which empties the event hub and drops the
 * camera again.
 */
#include "game/foundation/scene_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/common.h"
#include "game/foundation/flow/first_run.h"
#include "game/foundation/printer.h"

using namespace engine;

Ref<KOV_SceneManager> KOV_SceneManager::instance() {
  if (!Instance) Instance = FindFirst<KOV_SceneManager>();
  return Instance;
}

// The call to instance() comes first because it fills Instance, which the right side then reads.
bool KOV_SceneManager::IsCustomisation() { return instance() && Instance->_isCustomisation; }

bool KOV_SceneManager::IsOnlineScene() { return instance() && Instance->IsOnline; }

void KOV_SceneManager::OnCreate() {
  Instance = this;
  StartRoutine(FindCamera());
  first_run::FixGoldOnce();
  Printer::SetKOVDebugMode();
  if (Printer::isEnableKOVDebugMode) isEnableLogs = true;
}

Routine KOV_SceneManager::FindCamera() {
  // Never in the creating call itself: those who wait for the camera may be created after this.
  do {
    co_await NextFrame();
  } while (!Camera::Main());
  SceneCam = Camera::Main();
  SceneCamera = SceneCam->Owner();
  Common::OnSceneCameraFinded.Raise();
}

void KOV_SceneManager::OnStart() {
  Common::OnSceneChange.Bind(this, &KOV_SceneManager::SceneChange);
  Time::SetFrameRateTarget(targetFps);
}

void KOV_SceneManager::SceneChange() {
  Common::ClearAllBindings();
  SceneCamera = nullptr;
  SceneCam = nullptr;
}

void KOV_SceneManager::OnDisabled() {
  // The hub and the camera references must also be cleared when the manager is disabled without an
  // announced scene change.
  SceneChange();
  VHX_Customization::ResetLoadTime();
}

void KOV_SceneManager::OnDestroyed() { Instance = nullptr; }
