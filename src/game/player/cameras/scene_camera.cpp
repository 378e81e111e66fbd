/*
 * Passes the one scene camera between mounts by changing its parent, and remembers where a
 * borrowed one came from.
 */
#include "game/player/cameras/scene_camera.h"

#include "game/foundation/scene_manager.h"
#include "game/player/cameras/my_camera.h"

using namespace engine;

bool TakeSceneCamera(Object* mount) {
  Object* camera = KOV_SceneManager::SceneCamera;
  if (!camera || camera->Parent() == mount) return false;
  camera->SetParent(mount, Keep::kLocalPose);
  camera->SetLocalPose({}, {});
  return true;
}

void KOV_CameraReparent::Reparent(bool value) {
  const Ref<Object> camera = KOV_SceneManager::SceneCamera;
  MyCamera::OnCameraOverrideParent.Raise(value);
  if (!camera) return;
  // A second loan in a row must not overwrite the way back with the borrowing mount itself.
  if (value && camera->Parent() != NewParent) LastParent = camera->Parent();
  TakeSceneCamera(value ? NewParent : LastParent);
}
