/*
 * Carries the player between the maps, the menus and the garage by recording the scene to return
 * to, setting which part of the garage opens, and loading the target. A door reacts to the driven
 * car's collider and either records the way back, opens the loading screen, or starts a routine
 * that drives the car in and loads the scene itself. Menu calls go through the same static fields,
 * so the way back and the garage type must be set before a load is asked for.
 */
#include "game/garage/scene_opener.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/foundation/common.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/garage/garage.h"
#include "game/machines/tags.h"
#include "game/online/launcher.h"
#include "game/player/cameras/my_camera.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

namespace {

constexpr std::string_view kMenuMark = "Menu";
constexpr std::string_view kCustomMark = "Custom";
/// The settling before the drive: its counter's steps, a frame each, up to 1.
constexpr float kSettleStep = 0.02f;
/// The drive: its counter's steps, a physics step each, up to kDriveEnd; reaching the inside point jumps past it.
constexpr float kDriveStep = 0.1f, kDriveEnd = 5.f, kArrived = 6.1f;

/// The car the player sits in; none on foot.
Ref<Qz::CarController> DrivenCar() {
  // Being able to leave a car is taken as the sign of sitting in one.
  const Ref<Qz::PlayerController> rig = Qz::PlayerController::Instance;
  return rig && rig->CanExitFromCar() ? rig->Car() : nullptr;
}

}  // namespace

// Reads the scene that is active at the moment of the call, so it has to run before the next scene
// is loaded. Each call replaces the scene remembered earlier.
void RememberWayBack() { CustomEnter::customBackMenu = Scenes::Active().Name(); }

void CustomEnter::OnTriggerBegin(Collider& other) {
  if (!other.Owner().HasTag(tag::kCarBody)) return;
  const Ref<Qz::CarController> driven = DrivenCar();
  // The collider may sit on a part of the car, so the controller is looked for from the part
  // upward and compared with the driven one.
  if (!driven || other.Owner().GetAbove<Qz::CarController>() != driven) return;
  if (IsDrivingIn()) return;
  if (inCustom) {
    RememberWayBack();
    Garage::garageType = Garage::kBays;
    return;
  }
  if (!dontUseAnimations) return StartDriveIn(*driven);
  RememberWayBack();
  Garage::garageType = Garage::kBays;
  Loading::Open(targetSceneName);
}

void CustomEnter::StartDriveIn(Qz::CarController& car) {
  // With its own colliders off, the door neither blocks the car nor triggers again during the
  // drive.
  for (const Ref<Collider>& collider : Owner().GetAll<Collider>()) collider->SetEnabled(false);
  if (const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>()) renderer->SetEnabled(false);
  PlayDoor();
  camera = Camera::Main();
  // The driving camera lets go of it, and the door's mount takes it.
  MyCamera::OnCameraOverrideParent.Raise(true);
  if (camera && customCam) {
    Object& eye = camera->Owner();
    eye.SetParent(customCam.Get(), Keep::kWorldPose);
    TweenLocalPosition(eye, {}, kCameraGlide);
    TweenLocalRotation(eye, Quat{1, 0, 0, 0}, kCameraGlide);
  }
  carController = car;
  car.BlockControl = false;
  if (teleportTrans) {
    const Vec3 door = teleportTrans->Position();
    // The height stays the car's own; only x, z and the rotation come from the door.
    car.Owner().SetPose({door.x, car.Owner().Position().y, door.z}, teleportTrans->Rotation());
  }
  // No control answers while the car drives in: every screen that has one goes, and the picture stays. The scene is
  // replaced at the end.
  for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
    if (canvas->Owner().GetBelow<Button>()) canvas->Owner().SetActive(false);
  }
  StartRoutine(DriveIn());
}

void CustomEnter::PlayDoor() {
  if (!anim) return;
  anim->SetEnabled(true);
  // The order of kOpenClips decides, not the order of the player's clips. When none of the names
  // is there, the player's default clip is played.
  for (const char* clip : kOpenClips) {
    const auto named = [clip](const auto& candidate) { return candidate && candidate->Name() == clip; };
    if (std::ranges::any_of(anim->clips, named)) return anim->Play(clip);
  }
  anim->Play();
}

void CustomEnter::LookAtCar() {
  if (camera && carController) camera->Owner().LookAt(carController->Owner().Position());
}

// Lets the car settle for about 50 frames (1 / 0.02), then pushes it forward for at most about 50
// physics steps (5 / 0.1), and loads the scene. The car is looked up again after each wait, since
// it can disappear meanwhile; the routine then ends without a load.
Routine CustomEnter::DriveIn() {
  for (float t = 0.f; t < 1.f; t += kSettleStep) {
    if (!carController) co_return;
    const Ref<Body> body = carController->RB();
    // Sideways motion is stopped while the vertical speed is kept, so the car can still drop onto
    // its wheels.
    if (body) body->SetVelocity({0, body->Velocity().y, 0});
    LookAtCar();
    co_await NextFrame();
  }
  for (float t = 0.f; t < kDriveEnd;) {
    co_await NextPhysicsStep();
    if (!carController) co_return;
    Object& car = carController->Owner();
    const Vec3 forward = car.Forward();
    if (const Ref<Body> body = carController->RB()) {
      body->MovePosition(car.Position() + forward * CarMoveSpeed * Time::Delta());
      body->SetVelocity(forward);
    }
    if (teleportTrans) car.SetRotation(teleportTrans->Rotation());
    const bool arrived =
        CustomInsidePosition && glm::distance(car.Position(), CustomInsidePosition->Position()) < kInsideReach;
    // At 1.8 metres from the inside point the counter jumps to 6.1, past 5, and the loop ends.
    // Without an inside point the drive runs its full count and the scene opens all the same.
    t = arrived ? kArrived : t + kDriveStep;
    LookAtCar();
  }
  RememberWayBack();
  Garage::garageType = Garage::kBays;
  Common::OnSceneChange.Raise();
  Scenes::Load(targetSceneName);
}

void VHX_CarSelectionExample::OpenScene(std::string name) {
  // Tested against the name as it was asked for, before the dealer's name is replaced below.
  if (Scenes::Active().Name().find(kMenuMark) != std::string::npos || name.find(kCustomMark) != std::string::npos) {
    RememberWayBack();
    LogWarning("CustomEnter.customBackMenu = {}", CustomEnter::customBackMenu);
  }
  // This test must stay ahead of the next one. The dealer's name is rewritten to the garage's
  // there, and testing for the garage afterwards would turn the garage type back to kBays.
  if (name == scene_name::kGarage) Garage::garageType = Garage::kBays;
  if (name == scene_name::kCarBuy) {
    Garage::garageType = Garage::kCarBuy;
    name = scene_name::kGarage;
  }
  Loading::Open(std::move(name));
}

void VHX_CarSelectionExample::OpenScene() {
  if (CustomEnter::customBackMenu.empty()) return;
  Common::OnSceneChange.Raise();
  Scenes::Load(CustomEnter::customBackMenu);
}

void VHX_CarSelectionExample::OpenSceneDelayed(float seconds) {
  // The scene to return to is read when the delay is over, not when the call is scheduled.
  CallAfter("OpenScene", seconds, [] { OpenScene(); });
}

void VHX_CarSelectionExample::SelectOnlineMap(int index) { Launcher::SelectOnlineMap(index); }
