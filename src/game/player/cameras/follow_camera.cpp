/*
 * Binds the rig to a car, chooses among the presets and brings the mount to the chosen view's
 * resting pose. UpdateActiveCamera copies the chosen preset into ActivePreset, then either jumps
 * to it or leaves the move to Glide, which eases the mount over several frames. Both ways set the
 * pose through SetRestPose. Initialize and Uninitialize go through ReleaseCar first, so the old
 * car's handlers are unbound while Car still gives it.
 */
#include "game/player/cameras/follow_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "game/foundation/object_helpers.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/settings.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

namespace Qz {

void CameraController::CameraPreset::Init() {
  const auto read = [this](Object* marker, Pose& pose) {
    if (!marker) return;
    // A first-person preset keeps the poses it already has, though its markers are destroyed all
    // the same.
    if (!IsFirstPerson) pose = {marker->LocalPosition(), marker->LocalRotation()};
    marker->Destroy();
  };
  read(MinCameraLocalPosition, MinPose);
  // Without a second marker both ends are equal, and the size of the vehicle changes nothing.
  MaxPose = MinPose;
  read(MaxCameraLocalPosition, MaxPose);
}

Vec3 CameraController::CameraPreset::GetLocalPosition(float targetSize) const {
  // With limits of 5 and 40, a size of 22.5 gives the pose halfway between the two.
  return Lerp(MinPose.position, MaxPose.position, InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize));
}

Quat CameraController::CameraPreset::GetLocalRotation(float targetSize) const {
  return Lerp(MinPose.rotation, MaxPose.rotation, InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize));
}

void CameraController::OnCreate() {
  for (CameraPreset& preset : CameraPresets) preset.Init();
  UpdateActiveCamera(true);
}

void CameraController::OnStart() {
  InitializePlayer::OnStart();
  if (UserControl) UserControl->OnChangeViewAction.Bind(this, &CameraController::SetNextCamera);
}

bool CameraController::Initialize(VehicleController* vehicle) {
  ReleaseCar();
  if (!InitializePlayer::Initialize(vehicle) || !Car()) return IsInitialized();
  Car()->OnConnectTrailer.Bind(this, &CameraController::SoftMoveCamera, true);
  Car()->AfterResetVehicleAction.Bind(this, &CameraController::OnResetCar);
  // Starts from the car's present speed, so that taking over a moving car does not count as a
  // burst of acceleration.
  PrevCarSpeed = Car()->CurrentSpeed();
  CarSpeedDelta = 0.f;

  SetView({});
  Owner().SetPose(TargetPoint(), Car()->Owner().Rotation());
  FindMainCamera();
  // Read after ReleaseCar has put the old angle back, so a change of car does not record a driven
  // one as the angle to restore.
  PreInitializedFOV = MainCamera->fieldOfView;
  UpdateActiveCamera(true);
  return IsInitialized();
}

void CameraController::Uninitialize() {
  ReleaseCar();
  InitializePlayer::Uninitialize();
}

void CameraController::ReleaseCar() {
  // Until a car has been bound, PreInitializedFOV is still 0 and must not reach the camera.
  if (IsInitialized() && MainCamera) MainCamera->fieldOfView = PreInitializedFOV;
  if (!Car()) return;
  Car()->OnConnectTrailer.UnbindAll(this);
  Car()->AfterResetVehicleAction.UnbindAll(this);
}

void CameraController::FindMainCamera() {
  if (!MainCamera) MainCamera = Camera::Main();
  if (MainCamera) return;
  Ref<Object> camera = FindTagged(kMainCameraTag, Include::kInactiveToo);
  if (!camera) {
    camera = Instantiate(B::ResourcesSettings().ZQCMainCamera, CameraParentTransform).SetTag(kMainCameraTag);
    camera->SetLocalPose({}, {});
  }
  MainCamera = camera->Get<Camera>();
}

Ref<TrailerController> CameraController::Trailer() const { return Car() ? Car()->ConnectedTrailer() : nullptr; }

bool CameraController::CanUse(const CameraPreset& preset) const {
  if (!Car()) return true;
  return (!preset.IsFirstPerson || Car()->FirstPersonCameraPos) && (!preset.IsTrailer || Trailer());
}

bool CameraController::InFirstPerson() const {
  return ActivePreset.IsFirstPerson && Car() && Car()->FirstPersonCameraPos;
}

float CameraController::CombinedSize() const {
  return (Car() ? Car()->Size() : 0.f) + (Trailer() ? Trailer()->Size() : 0.f);
}

Vec3 CameraController::TargetPoint() const {
  // Without a car or its body the rig's own position is returned, so moving the rig to this point
  // leaves it in place.
  if (!Car() || !Car()->RB()) return Owner().Position();
  if (InFirstPerson()) return Car()->FirstPersonCameraPos->Position();
  const VehicleController* vehicle = Car();
  if (ActivePreset.IsTrailer && Trailer()) vehicle = Trailer();
  Vec3 point = vehicle->Owner().PointToWorld(vehicle->Bounds().Centre());
  if (isCustomisation) point.y = 1.f;
  return point;
}

void CameraController::SetNextCamera() {
  constexpr float kEyeRoom = 1.f;  // Held up by the height floor, the car is under water or under the map.
  const int count = int(CameraPresets.size());
  if (count == 0) return;
  const bool stays =
      CameraPresets[(ActivePresetIndex + 1) % count].IsFirstPerson && clampedPos.y < minUpoffset + kEyeRoom;
  // The last step comes back to the current view: from index 2 of three, the order is 0, 1, 2. If
  // none is allowed, nothing changes.
  for (int step = stays ? 0 : 1; step <= count; ++step) {
    const int index = (ActivePresetIndex + step) % count;
    if (!CanUse(CameraPresets[index])) continue;
    ActivePresetIndex = index;
    LimitedHorizontalRotation = 0.f;
    HorizontalRotation->SetLocalPosition({});
    return SoftMoveCamera(true);
  }
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
  if (!CameraPresets.empty()) ActivePreset = CameraPresets[ActivePresetIndex];
  if (!CanUse(ActivePreset)) SetNextCamera();
  if (!fastCameraRotation) return;
  // SetNextCamera, called above for a view that the car does not allow, starts a glide of its own.
  // Left running, it would go on moving the mount after the jump below.
  SoftMoveCameraCoroutine.Stop();
  sight_.Reset();
  if (ActivePreset.EnableRotation) SetView(Vec2(TpsStartRot));
  const float size = ActivePreset.IsTrailer && Trailer() ? Trailer()->Size() : CombinedSize();
  SetRestPose({ActivePreset.GetLocalPosition(size), ActivePreset.GetLocalRotation(size)});
}

void CameraController::SetRestPose(Pose pose) {
  CameraParentTransform->SetLocalPose(pose.position, pose.rotation);
  LocalCameraPos = pose.position;
  LocalCameraRot = pose.rotation;
}

void CameraController::SetView(Vec2 pitchAndYaw) {
  TargetVerticalRotation = pitchAndYaw.x;
  TargetHorizontalRotation = pitchAndYaw.y;
  // The pivots are set along with their targets, so no turn towards an earlier view is left over.
  VerticalRotation->SetLocalAngles({pitchAndYaw.x, 0.f, 0.f});
  HorizontalRotation->SetLocalAngles({0.f, pitchAndYaw.y, 0.f});
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
  // Comes first, so that Glide reads the new ActivePreset. It may start a glide itself through
  // SetNextCamera; the Stop below ends that one, and a single glide runs.
  UpdateActiveCamera(false);
  SoftMoveCameraCoroutine.Stop();
  SoftMoveCameraCoroutine = StartRoutine(Glide(needCheckObstacles));
}

Routine CameraController::Glide(bool needCheckObstacles) {
  constexpr float kArrivedMetres = 1e-3f, kArrivedDegrees = 0.2f;
  const Pose goal{ActivePreset.GetLocalPosition(CombinedSize()), ActivePreset.GetLocalRotation(CombinedSize())};
  // Read from the mount once; after that the glide carries its own pose, so what PlaceMount does
  // to the mount does not feed back into it.
  Pose pose{CameraParentTransform->LocalPosition(), CameraParentTransform->LocalRotation()};
  for (bool arrived = false; !arrived;) {
    const float share = ChangeCameraSpeed * Time::Delta();
    // At a speed of 5, a frame of 0.02 s covers a tenth of what remains. The steps shrink as the
    // goal nears, so arrival is judged by a tolerance and the exact goal is then set.
    pose = {Lerp(pose.position, goal.position, share), Lerp(pose.rotation, goal.rotation, share)};
    arrived = glm::distance(pose.position, goal.position) < kArrivedMetres &&
              Angle(pose.rotation, goal.rotation) < kArrivedDegrees;
    SetRestPose(arrived ? goal : pose);
    PlaceMount(needCheckObstacles);
    co_await NextFrame();
  }
}

void CameraController::OnResetCar() {
  Owner().SetPosition(TargetPoint());
  // A view that the player has turned by hand is kept through the reset; otherwise it jumps back
  // to rest.
  if (ActivePreset.EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

void CameraController::SetCustomOffset(float tpsX) {
  desiredTpsX = tpsX;
  StartRoutine(SlideAside());
}

Routine CameraController::SlideAside() {
  constexpr float kSlideSpeed = 6.f;
  // The goal is read anew each frame, so a later SetCustomOffset redirects a slide under way.
  // MoveTowards ends exactly on it, which lets the loop compare for equality.
  while (VerticalRotation->LocalPosition().x != desiredTpsX) {
    const float x = MoveTowards(VerticalRotation->LocalPosition().x, desiredTpsX, kSlideSpeed * Time::Delta());
    TransformExtensions::SetLocalX(*VerticalRotation, x);
    co_await NextFrame();
  }
}

}  // namespace Qz
