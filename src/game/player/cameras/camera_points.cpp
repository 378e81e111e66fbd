#include "game/player/cameras/camera_points.h"

#include "engine/physics/queries.h"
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
constexpr float kClearSeconds = 0.5f;    // Before a view that stood in something is shown again.

}  // namespace

void KOV_CameraChanger::ArabaEnterExit(Qz::CarController* car) {
  _car = car;
  cameraIndex = 0;
  _standingIn = false;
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
  } while (cameraIndex != 0 && !_targets[cameraIndex]);
  _standingIn = cameraIndex != 0 && _targets[cameraIndex] && IsBlocked(*_targets[cameraIndex]);
  _clearFor = 0.f;
  Show(!_standingIn);
}

void KOV_CameraChanger::OnLateFrame() {
  if (cameraIndex == 0 || !_targets[cameraIndex] || !_car) return;
  if (IsBlocked(*_targets[cameraIndex])) {
    _clearFor = 0.f;
    if (!_standingIn) _standingIn = true, Show(false);
  } else if (_standingIn && (_clearFor += Time::Delta()) >= kClearSeconds) {
    _standingIn = false;
    Show(true);
  }
}

// The driver's seat is inside the car, which it looks out of: only the car itself is passed over.
bool KOV_CameraChanger::IsBlocked(const Object& mount) const {
  if (!_car) return false;
  const Object& car = _car->Owner();
  const QueryFilter filter{_sightBlockers, Triggers::kIgnore, &car};
  const Vec3 eye = mount.Position(), middle = car.PointToWorld(_car->Bounds().Centre());
  return CheckSphere(eye, kNearPlaneRoom, filter) || Linecast(eye, middle, filter).has_value();
}

void KOV_CameraChanger::Show(bool chosen) {
  const bool mounted = chosen && cameraIndex != 0;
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
