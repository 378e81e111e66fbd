/*
 * Swaps a plot for a finished building by way of an animated one, and lends the scene camera to a
 * moving slide. The start sets raising_ and the finish clears it, so each raising is announced
 * once. The camera's Ref works likewise: set while borrowed, emptied on return.
 */
#include "game/missions/cargo/building_site.h"

#include "engine/animation/tween.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/scene_manager.h"
#include "game/player/cameras/my_camera.h"
#include "game/player/cameras/scene_camera.h"

using namespace engine;

void Home_Construction::OnStart() { Show(Preferences::GetInt(saveSlot) == 1); }

void Home_Construction::Show(bool built) {
  staticHome->SetActive(built);
  bottom->SetActive(!built);
  animatedHome->SetActive(false);
}

void Home_Construction::StartConstructionAnim() {
  // What stands already rises no more.
  if (raising_ || staticHome->IsActiveSelf()) return;
  raising_ = true;
  bottom->SetActive(false);
  staticHome->SetActive(false);
  animatedHome->SetActive(true);
}

void Home_Construction::AnimationFinish() {
  // A clip that is shown again, or whose last cue is met twice, raises nothing more.
  if (!std::exchange(raising_, false)) return;
  Show(true);
  Common::OnEvInsaEdildi.Raise();
}

void ConstructionCamera::OnStart() {
  if (!KOV_SceneManager::SceneCamera) return;
  MyCamera::OnCameraOverrideParent.Raise(true);
  mainCam_ = KOV_SceneManager::SceneCamera;
  TakeSceneCamera(&slide->Child(0));
  TweenPosition(*slide, EndPos->Position(), animationTime).Then(this, &ConstructionCamera::GiveBack);
}

void ConstructionCamera::GiveBack() {
  // This runs at the end of the tween and again on switching off; emptying the Ref makes the later
  // call do nothing.
  const Ref<Object> camera = std::exchange(mainCam_, nullptr);
  if (!camera) return;
  MyCamera::OnCameraOverrideParent.Raise(false);
  // The pose is local to the parent that the camera has by now, so it is cleared after the event.
  camera->SetLocalPose({}, {});
}
