/*
 * Turns camera drags into an orbit around a car. Orbit passes a drag to Turn, which moves the goal
 * in orbit; each frame SmoothOrbit eases orbitSmoothed towards it and writes pivotRot, which
 * OnFrame puts on the pivot. KOV_Camera also turns with the car and returns to rest when left
 * alone, while KOV_CameraCustom follows only the car's position.
 */
#include "game/player/cameras/car_orbit_cameras.h"

#include "engine/animation/tween.h"
#include "engine/ui/pointer.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/settings.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/facade/car_information.h"

using namespace engine;

namespace {

constexpr int kLooseMode = 0, kTightMode = 1;
constexpr std::string_view kResetCall = "OrbitResetting";

Ref<Object> ActiveVhxCar() {
  const Ref<VHX_CarControllerV3> car = VHX_SceneManager::PlayerVehicle();
  return car ? &car->Owner() : nullptr;
}

Ref<KOV_CarInformation> ActiveCarInformation() {
  const Ref<Object> car = ActiveVhxCar();
  return car ? car->Get<KOV_CarInformation>() : nullptr;
}

}  // namespace

void CarOrbitCamera::OnCreate() { Common::OnCameraDrag.Assign(this, &CarOrbitCamera::Orbit); }

void CarOrbitCamera::Turn(Vec2 pixels, Vec2 speed, Vec2 pitchLimits) {
  // Speed is in degrees per 100 pixels: 50 pixels at speed 20 turn 10 degrees. Yaw runs on freely,
  // and only pitch is limited.
  const Vec2 degrees = pixels * speed / 100.f;
  orbit = {orbit.x + degrees.x, FloatExtentions::ClampV2(orbit.y - degrees.y, pitchLimits)};
}

void CarOrbitCamera::SmoothOrbit() {
  orbitSmoothed = Lerp(orbitSmoothed, orbit, Time::Delta() * orbSmoothDelta);
  // The axes swap here: orbit holds yaw in x and pitch in y, but pitch is a rotation about x and
  // yaw one about y.
  pivotRot = {orbitSmoothed.y, orbitSmoothed.x, pivotRot.z};
}

void CarOrbitCamera::ClearOrbit() {
  orbit = orbitSmoothed = {};
  pivotRot = {};
}

void KOV_Camera::OnCreate() {
  CarOrbitCamera::OnCreate();
  Common::OnRomorkTakildi.Bind(this, &KOV_Camera::TrailerAttached);
  // The scene must keep this nesting: the pivot as first child, the camera as the pivot's first.
  pivot = Owner().Child(0);
  myCamera = pivot->Child(0);
}

void KOV_Camera::Orbit(const PointerEvent& pointer) {
  if (currentMode >= std::ssize(cameraModes)) return;
  const CameraModes& mode = cameraModes.at(currentMode);
  Turn(pointer.delta * Settings::dragDeltaFactor, mode.orbitSpeed, mode.orbitLimits);
  // A drag restarts the idle count and stops the repeating reset, which would otherwise keep
  // overwriting the new orbit.
  orbitTimer = 0.f;
  isResetting = false;
  CancelCalls(kResetCall);
}

void KOV_Camera::TrailerAttached(bool value, TrailerType) {
  constexpr float kPivotBack = 1.5f, kPullBack = 1.2f;
  const Ref<KOV_CarInformation> framing = ActiveCarInformation();
  // Unhitching changes nothing here; only hitching moves the camera, so a CameraDistance of 5
  // becomes 6.
  if (!value || !framing) return;
  pivot->SetLocalPosition({0.f, 0.f, -kPivotBack});
  myCamera->SetLocalPosition({myCamera->LocalPosition().x, framing->CameraHeight, framing->CameraDistance * kPullBack});
}

void KOV_Camera::ResetCamera() {
  const Ref<KOV_CarInformation> framing = ActiveCarInformation();
  // Read before ClearOrbit zeroes the smoothed pitch, which is kept when the car has no framing.
  const float pitch = framing ? framing->CameraLookY : orbitSmoothed.y;
  ClearOrbit();
  orbitSmoothed.y = pitch;
  if (currentMode == kTightMode) orbit.y = -pitch;
}

void KOV_Camera::ChangeCameraMode() {
  if (++currentMode >= std::ssize(cameraModes)) currentMode = 0;
}

void KOV_Camera::OnFrame() {
  // In a mode other than these two the camera stays where it is.
  if (!car || (currentMode != kLooseMode && currentMode != kTightMode)) return;
  const bool loose = currentMode == kLooseMode;
  Vec3 angles = TurnedToCar(loose ? Vec3{0.5f, 3.f, 0.5f} : Vec3{2.f, 5.f, 10.f});
  if (loose) angles.z = Clamp(angles.z, 0.f, 360.f);
  Owner().SetPose(car->Position(), Euler(angles));

  SmoothOrbit();
  // In the tight mode a vertical drag moves the point looked at instead of tilting the pivot: a
  // smoothed pitch of -2 aims 2 above the car's position.
  if (!loose) {
    pivotRot.x = 0.f;
    myCameraLookAt.y = -orbitSmoothed.y;
  }
  pivot->SetLocalAngles(pivotRot);
  // Last, because the camera hangs below the owner and the pivot, and moving either would spoil
  // its aim.
  myCamera->LookAt(car->Position() + myCameraLookAt);
}

Vec3 KOV_Camera::TurnedToCar(Vec3 rates) const {
  Vec3 angles = Owner().Angles();
  const Vec3 goal = car->Angles();
  // Each axis closes its own share of the gap: at rate 5, a frame of 0.02 s covers a tenth of what
  // is left.
  for (const int axis : {0, 1, 2}) angles[axis] = LerpAngle(angles[axis], goal[axis], rates[axis] * Time::Delta());
  return angles;
}

void KOV_Camera::OnPhysicsStep() {
  constexpr float kIdleSeconds = 10.f;
  if (isResetting) return;
  // Ten seconds without a drag or a finished reset step start the way back to rest.
  if (orbitTimer >= kIdleSeconds) return ResetOrbits();
  orbitTimer += Time::Delta();
}

void KOV_Camera::ResetOrbits() {
  constexpr float kResetSeconds = 0.5f, kEveryFrame = 0.001f;
  if (std::exchange(isResetting, true)) return;
  // While the pivot turns back, the repeating call holds orbit at rest; the tween's end cancels
  // it.
  TweenLocalRotation(*pivot, {}, kResetSeconds).Then(this, [this] { CancelCalls(kResetCall); });
  CancelCalls(kResetCall);
  CallEvery(kResetCall, 0.f, kEveryFrame, &KOV_Camera::OrbitResetting);
}

void KOV_Camera::OrbitResetting() {
  const Ref<KOV_CarInformation> framing = currentMode == kTightMode ? ActiveCarInformation() : nullptr;
  // OnFrame negates the pitch in the tight mode, so a CameraLookY of 1.5 is stored as -1.5 and the
  // camera ends up looking 1.5 above the car.
  orbit = {0.f, framing ? -framing->CameraLookY : 0.f};
  orbitTimer = 0.f;
  isResetting = false;
}

void KOV_CameraCustom::OnCreate() {
  CarOrbitCamera::OnCreate();
  VHX_SceneManager::OnVehicleChanged.Bind(this, &KOV_CameraCustom::VehicleChanged);
  // Only the smoothed value starts here, so the view eases from startRotation to orbit.
  orbitSmoothed = startRotation;
}

void KOV_CameraCustom::Orbit(const PointerEvent& pointer) {
  constexpr float kLowestPitch = -5.f, kHighestPitch = 50.f;
  Turn(pointer.delta, {orbitXSpeed, orbitYSpeed}, {kLowestPitch, kHighestPitch});
}

void KOV_CameraCustom::VehicleChanged() {
  const Ref<Object> active = ActiveVhxCar();
  // With no active car, the previous one stays followed and the orbit is kept.
  if (!active) return;
  car = active;
  ResetCamera();
}

void KOV_CameraCustom::OnFrame() {
  if (!car) return;
  // The car's rotation is left out, so the view does not swing round when the car turns.
  Owner().SetPose(car->Position(), {});
  SmoothOrbit();
  pivot->SetLocalAngles(pivotRot);
}
