// CharCont: getting into and out of cars.
#include "engine/animation/animator.h"
#include "engine/animation/ik_rig.h"
#include "engine/audio/sound_source.h"
#include "engine/net/net_view.h"
#include "engine/physics/character_mover.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/player/cameras/follow_camera.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/character_calls.h"
#include "game/player/on_foot/control_panel_access.h"
#include "game/player/on_foot/footprints.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/player/on_foot/walk_input.h"
#include "game/player/on_foot/water_detector.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;
using namespace character_parameter;

namespace {

/// How far from a car's centre line the character is set down, in widths of the car.
constexpr float kExitClearance = 1.f / 1.5f;

// Skips a component that the character lacks, so callers need not check for one.
template <class T>
void Enable(Ref<T> component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

}  // namespace

void CharCont::FetchRig() {
  if (!PlayerControllerForCar) PlayerControllerForCar = Qz::PlayerController::GetOrCreatePlayerController();
  // A mount that is already set is kept. If the rig has no camera either, the mount stays empty,
  // and HangCamera then leaves the camera where it hangs.
  if (CameraParentInCar) return;
  const auto camera = PlayerControllerForCar->Owner().GetBelow<Qz::CameraController>(Include::kInactiveToo);
  if (camera) CameraParentInCar = camera->CameraParentTransform;
}

bool CharCont::TryEnterCarOnButton(Qz::CarController* car) {
  const bool local = !isOnlineMode || _view->IsMine();
  if (local) FetchRig();
  // A refusal comes before the character is changed in any way; only the rig may have been fetched
  // by then.
  if (!car || car->ExternalControl) return false;

  _characterController->SetEnabled(false);
  if (local) {
    PlayerControllerForCar->EnterInCar(car);
    HangCamera(CameraParentInCar);
    // Entering again while seated must not make the next exit run twice.
    PlayerControllerForCar->OnExitAction.Unbind(this, &CharCont::OnExitFromCar);
    PlayerControllerForCar->OnExitAction.Bind(this, &CharCont::OnExitFromCar);
  } else {
    // For another player's character only the network pose is stopped, so that it does not act on
    // the seated body; SetSeated switches it on again at the exit.
    Enable(Owner().Get<NetPose>(), false);
  }
  // Must follow HangCamera: it keeps the on-foot mount active if the camera is still found under
  // it.
  ShowOnFootControls(false, local);
  ArabayaBin();
  Enable(Owner().Get<Footprints>(), false);
  if (local) Common::OnEnterInCar.Raise(true);
  return true;
}

void CharCont::ManualEnterCar() {
  const auto panel = ControlPanel();
  if (!panel) return;
  panel->ResqueCar();
  // The rescue is asked for first, then the car is looked up by the panel's last name. If none is
  // found, the water detector is still reset.
  const Ref<Qz::CarController> car = Qz::GameController::Instance->GetVehicleByName(panel->lastCarName());
  const auto sprite = car ? car->Owner().GetBelow<KOV_VehicleChanger>(Include::kInactiveToo) : nullptr;
  if (sprite) sprite->SetEnterCar();
  if (const auto detector = Owner().GetBelow<CharacterWaterDetector>(Include::kInactiveToo)) detector->ResetDead();
}

void CharCont::OnExitFromCar(Qz::CarController* car) {
  const bool local = IsLocal();
  PlayerControllerForCar->OnExitAction.Unbind(this, &CharCont::OnExitFromCar);
  // The order matters from here on. The new parent comes first, then the place beside the car,
  // then the camera target, whose world yaw depends on how the character now stands. ArabadanIn
  // switches the mover back on only once the body is in place.
  ReturnToInitialParent();
  if (car) StandBeside(*car);
  ResetCameraTarget();
  ArabadanIn();
  ShowOnFootControls(true, local);
  if (local) {
    HangCamera(CameraParentGO);
    Enable(Owner().Get<Footprints>(), true);
  }
  Common::OnEnterInCar.Raise(false);
  // The other clients' copies follow through ExitFromCarRPC; this one has already done the work
  // itself.
  if (_view && KOV_SceneManager::IsOnlineScene()) _view->Call(character_call::kExit, CallTarget::kOthersBuffered);
}

void CharCont::ExitFromCarRPC() {
  ReturnToInitialParent();
  // No place is set here: for another player's character, this turns its NetPose back on.
  ArabadanIn();
}

void CharCont::ReturnToInitialParent() {
  Owner().SetParent(InitialParent);
  Owner().SetLocalScale(Vec3{1});
}

void CharCont::StandBeside(const Qz::CarController& car) {
  const Object& body = car.Owner();
  // Measured from the car's centre line: a radius of 0.3 and a car 1.8 wide give 0.3 + 1.2 = 1.5,
  // which leaves 0.3 between the car's side and the character.
  const float distance = _characterController->Radius() + car.Bounds().Size().x * kExitClearance;
  const float side = car.SteerWheel ? -Sign(car.SteerWheel->LocalPosition().x) : -1.f;
  const Vec3 place = body.Position() + body.Right() * side * distance + kUp * _characterController->Height() / 2.f;
  Owner().SetPose(place, LookRotation(Flattened(body.Forward())));
}

void CharCont::ResetCameraTarget() {
  // The local angles are restored first, since the world angles read next depend on them. A pitch
  // that reads as 350 is then kept as -10.
  VistrelCameraTarget->SetLocalAngles(_initVistrelTargetYaw);
  const Vec3 angles = VistrelCameraTarget->Angles();
  _vistrelTargetYaw = angles.y;
  // A pitch just above the horizon reads back as nearly 360, which the limits would turn into looking straight down.
  _vistrelTargetPitch = DeltaAngle(0.f, angles.x);
}

void CharCont::HangCamera(Object* parent) {
  FindCamera();
  if (!_mainCamera || !parent) return;
  _mainCamera->SetParent(parent, Keep::kLocalPose);
  // A zero local pose puts the camera exactly on its mount, whatever offset it had under the last
  // one.
  _mainCamera->SetLocalPose({}, {});
}

void CharCont::ShowOnFootControls(bool shown, bool local) {
  if (Input) {
    // Another player's character can hide this part of the controls but never show it, so his
    // getting out does not bring up walking controls for the local player.
    if (local || !shown) OtherExtentions::SetActive(Input->PfrentForUI, shown);
    Input->Owner().SetActive(shown);
  }
  // Without a mount in the car the camera is still hanging there.
  const bool holdsCamera = _mainCamera && CameraParentGO && _mainCamera->IsWithin(*CameraParentGO);
  OtherExtentions::SetActive(CameraParentGO, shown || holdsCamera);
}

void CharCont::SetSeated(bool seated) {
  inCar = seated;
  Animate(kStateMode, seated);
  if (seated) {
    // Someone who gets in during a jump or a fall would otherwise keep those flags set in the
    // seat.
    Animate(kJump, false);
    Animate(kFreeFall, false);
  }
  _characterController->SetEnabled(!seated);
  Enable(Owner().GetBelow<IkRig>(), seated);
  // Sitting down switches the listener off for any character. On getting up, the local one gets
  // its listener back, while another player's gets its NetPose back instead.
  if (seated || IsLocal()) {
    Enable(Owner().Get<SoundListener>(), !seated);
  } else {
    Enable(Owner().Get<NetPose>(), true);
  }
}
