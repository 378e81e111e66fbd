#include "game/player/cameras/camera_points.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "game/foundation/common.h"
#include "game/player/cameras/my_camera.h"
#include "game/player/cameras/scene_camera.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

void KOV_CameraChanger::OnCreate() { Common::OnArabaEnterExit.Bind(this, &KOV_CameraChanger::ArabaEnterExit); }

namespace {

constexpr float kNearPlaneRoom = 0.15f;  // Metres around a mounted view that nothing may reach into.

}  // namespace

void KOV_CameraChanger::ArabaEnterExit(Qz::CarController* car) {
  _car = car;
  cameraIndex = 0;
  if (_camera) _camera->b_parentIsOverridingNow = false;
  if (!car) return;
  _targets = {_initalCameraTransform};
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
  } while (cameraIndex != 0 && !(_targets[cameraIndex] && ShowsCar(*_targets[cameraIndex])));
  Show();
}

// What brought the camera back here was no press of the player's: the view goes back to the chase, which sees the car
// better, and only there, so that a view without the car never comes back of itself.
void KOV_CameraChanger::OnLateFrame() {
  if (cameraIndex == 0 || !_car) return;
  if (_targets[cameraIndex] && ShowsCar(*_targets[cameraIndex])) return;
  cameraIndex = 0;
  Show();
}

// The driver's seat is inside the car, which it looks out of: only the car itself is passed over.
bool KOV_CameraChanger::ShowsCar(const Object& mount) const {
  if (!_car) return true;
  const Object& car = _car->Owner();
  const QueryFilter filter{_sightBlockers, Triggers::kIgnore, &car};
  const Vec3 eye = mount.Position(), middle = car.PointToWorld(_car->Bounds().Centre());
  if (CheckSphere(eye, kNearPlaneRoom, filter) || Linecast(eye, middle, filter)) return false;
  if (_camera && !_camera->Towed().IsEmpty()) {
    const DrawnShape& towed = _camera->Towed();
    const float length = glm::distance(eye, middle);
    if (towed.Contains(eye, kNearPlaneRoom) || towed.Entry({eye, (middle - eye) / length}, length, 0.f) >= 0.f) {
      return false;
    }
  }
  const Ref<Camera> camera = Camera::Main();
  return !camera || camera->ViewFrustumAt(mount).Touches(_car->Bounds().Transformed(car.LocalToWorld()));
}

void KOV_CameraChanger::Show() {
  const bool mounted = cameraIndex != 0;
  if (_camera) _camera->b_parentIsOverridingNow = mounted;
  // MyCamera's mount has kept following all along.
  TakeSceneCamera(mounted ? _targets[cameraIndex] : _initalCameraTransform);
}

void KOV_CameraChageButton::OnCreate() {
  _cameraChanger = FindFirst<KOV_CameraChanger>();
  Owner().Get<Button>()->clicked.Bind(this, &KOV_CameraChageButton::ChangeCamera);
}

void KOV_CameraChageButton::ChangeCamera() {
  if (_cameraChanger) _cameraChanger->SetCameraPos();
}
