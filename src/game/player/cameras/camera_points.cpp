#include "game/player/cameras/camera_points.h"

#include "engine/scene/search.h"
#include "engine/ui/button.h"
#include "game/foundation/common.h"
#include "game/player/cameras/my_camera.h"
#include "game/player/cameras/scene_camera.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

void KOV_CameraChanger::OnCreate() { Common::OnArabaEnterExit.Bind(this, &KOV_CameraChanger::ArabaEnterExit); }

void KOV_CameraChanger::ArabaEnterExit(Qz::CarController* car) {
  if (!car) return;
  _targets = {_initalCameraTransform};
  cameraIndex = 0;
  const Ref<Object> points = car->Owner().FindChild(kPointsName);
  if (!points) return;
  for (Object* point : points->Children()) {
    if (point->IsActive()) _targets.push_back(point);
  }
}

void KOV_CameraChanger::SetCameraPos() {
  if (_targets.empty()) return;
  do {
    cameraIndex = (cameraIndex + 1) % int(_targets.size());
  } while (cameraIndex != 0 && !_targets[cameraIndex]);
  if (_camera) _camera->b_parentIsOverridingNow = cameraIndex != 0;
  if (_targets[cameraIndex]) TakeSceneCamera(_targets[cameraIndex]);
}

void KOV_CameraChageButton::OnCreate() {
  _cameraChanger = FindFirst<KOV_CameraChanger>();
  Owner().Get<Button>()->clicked.Bind(this, &KOV_CameraChageButton::ChangeCamera);
}

void KOV_CameraChageButton::ChangeCamera() {
  if (_cameraChanger) _cameraChanger->SetCameraPos();
}
