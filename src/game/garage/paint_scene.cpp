/*
 * Runs the paint scene: loads the player's car, switches between the three views and ties the
 * decal editor and the shops to that car. CustomCarManager announces the car through the static
 * onCarSpawned, and the editor and shops pass it on to their shared base code. Paint moves the one
 * camera and the car together at each switch.
 */
#include "game/garage/paint_scene.h"

#include "engine/render/camera.h"
#include "game/foundation/flow/scene_loader.h"
#include "game/garage/decal_slot.h"
#include "game/vehicles/framework/vehicle_loader.h"

using namespace engine;
using SceneManagement::SceneLoader;

namespace {

void PutOn(Object& car, const Pose& pose) { car.SetPose(pose.position, pose.rotation); }

}  // namespace

// CustomCarManager

void CustomCarManager::OnStart() {
  // The callback holds a Ref to the manager and tests it, so a car that arrives after the manager
  // is gone is ignored.
  VehicleLoader loader(true, _spawnPoint, [self = Ref<CustomCarManager>(this)](Object& car) {
    if (self) self->SpawnPlayerCar(car);
  });
  loader.VehicleLoad(*this);
}

void CustomCarManager::SpawnPlayerCar(Object& car) {
  // Listeners run before _car is set, so they must use the car they are handed.
  onCarSpawned.Raise(car);
  _car = car;
}

void CustomCarManager::ResetCarPosition() {
  if (_car && _spawnPoint) _car->SetPose(_spawnPoint->Position(), _spawnPoint->Rotation());
}

// Both the event and the car are static and outlive the scene; left alone, the next scene would
// start with this one's listeners and car.
void CustomCarManager::OnDestroyed() {
  onCarSpawned.Clear();
  _car = nullptr;
}

// Paint

void Paint::OnCreate() { DefaultMode(); }

void Paint::Show(View view) {
  view_ = view;
  if (SceneLoader::activeLoadingScreen.HasHandler()) SceneLoader::activeLoadingScreen.Raise(true);
  CallAfter("DeactiveLoadingScreen", kFlash, &Paint::DeactiveLoadingScreen);
  // Both arrays here follow the order of View, which indexes them.
  const std::array<Ref<Object>, 3> mounts{defaultCamera, paintCamera, decalCamera};
  if (sceneCamera && mounts[size_t(view)]) {
    sceneCamera->Owner().SetParent(mounts[size_t(view)].Get(), Keep::kLocalPose);
    // With a zero local pose the camera sits exactly on its mount and takes its rotation.
    sceneCamera->Owner().SetLocalPose({}, Quat{1, 0, 0, 0});
  }
  const std::array<const Pose*, 3> poses{&defaultPoint, &paintPoint, &decalPoint};
  // Before the car has spawned, as when OnCreate shows the default view, only the camera moves.
  if (const Ref<Object> car = CustomCarManager::SpawnedCar()) PutOn(*car, *poses[size_t(view)]);
  OnViewChanged.Raise(view);
}

void Paint::DeactiveLoadingScreen() {
  if (SceneLoader::activeLoadingScreen.HasHandler()) SceneLoader::activeLoadingScreen.Raise(false);
}

// Decal_PaintManager

void Decal_PaintManager::FollowCar() {
  if (const Ref<Object> car = CustomCarManager::SpawnedCar()) {
    Take(*car);
  } else {
    // Built with the scene, it is there before the car: it takes the car as it arrives.
    CustomCarManager::onCarSpawned.Bind(this, &Decal_PaintManager::Take);
  }
  // Remembered once, as the pose that LookAtRest and ResetLook return to.
  if (_decalCamRoot) {
    _decalCamStartPos = _decalCamRoot->Position();
    _decalCamStartRot = _decalCamRoot->Rotation();
  }
}

void Decal_PaintManager::Take(Object& car) { CarManager_OnCarChanged(car); }

Ref<Camera> Decal_PaintManager::RayCamera() const { return _decalCamera; }

void Decal_PaintManager::SlotsLoaded() {
  for (const Ref<OBJControllerDecal>& slot : liveDecals) {
    if (slot) slot->SetCamera(_decalCamera);
  }
}

void Decal_PaintManager::SelectSlot(int slot) {
  DecalManager::SelectSlot(slot);
  if (!bIsUpdating()) ToggleUpdate(true);
}

void Decal_PaintManager::ApplyDecal() {
  DecalManager::ApplyDecal();
  ToggleUpdate(false);
}

void Decal_PaintManager::LookAtSlot(Vec3 point) {
  if (!_decalCamRoot) return;
  // Covers a share of the remaining distance at each call, so it must be called every frame to
  // arrive: a frame of 0.02 s moves it 10%. The clamp makes a frame longer than 0.2 s land on the
  // point instead of overshooting.
  _decalCamRoot->SetPosition(Lerp(_decalCamRoot->Position(), point, Clamp01(5.f * Time::Delta())));
}

void Decal_PaintManager::LookAtRest() { LookAtSlot(_decalCamStartPos); }

// Jumps back at once and restores the rotation too, whereas LookAtRest eases the position alone.
void Decal_PaintManager::ResetLook() {
  if (_decalCamRoot) _decalCamRoot->SetPose(_decalCamStartPos, _decalCamStartRot);
}

// The shops

void PartManager::FollowCar() {
  CustomCarManager::onCarSpawned.Bind(this, &PartManager::CustomCarManager_onCarSpawned);
}

void WheelManager::FollowCar() {
  CustomCarManager::onCarSpawned.Bind(this, &WheelManager::CustomCarManager_onCarSpawned);
}

void WheelManager::OnCreate() {
  // Replaced before the base's OnCreate runs, so the scene's names are in place by then; an empty
  // list keeps the names already set.
  if (!_itemNames.empty()) _partNames = _itemNames;
  WheelCustomManager::OnCreate();
}

void FlagManager::OnCreate() {
  if (!_itemNames.empty()) _partNames = _itemNames;
  FlagCustomManager::OnCreate();
}

void FlagManager::FollowCar() {
  CustomCarManager::onCarSpawned.Bind(this, &FlagManager::CustomCarManager_onCarSpawned);
}
