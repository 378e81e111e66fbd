/*
 * Chases the car with a rig that a drag can turn. Each frame it needs both a car and an input
 * component, and does nothing until it has them. It then turns the pivot, moves the rig to the
 * car, shifts the look point and takes the scene camera unless another rig has borrowed it.
 */
#include "game/player/cameras/test_chase_camera.h"

#include "engine/scene/search.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/object_helpers.h"
#include "game/player/cameras/scene_camera.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;

void CameraDeneme::OnCreate() {
  Common::OnArabaEnterExit.Bind(this, &CameraDeneme::OnArabaEnterExit);
  onCameraOverrideParent.Assign(this, &CameraDeneme::CameraOverrideParent);
}

void CameraDeneme::OnArabaEnterExit(Qz::CarController* car) { carController = car; }

void CameraDeneme::OnFrame() {
  if (!carController) return;
  if (!UserControl) UserControl = FindFirst<Qz::CarControllerInput>();
  if (!UserControl) return;
  TurnView();
  FollowCar();
  LeadLook();
  // Taking succeeds only when the camera changes parent, so the fitting is done once for each
  // takeover, not in every frame.
  if (!b_parentIsOverridingNow && TakeSceneCamera(cameraParent)) FitToCar();
}

void CameraDeneme::TurnView() {
  constexpr float kTurnRate = 5.f;
  if (UserControl->ManualCameraRotation()) {
    const Vec2 drag = UserControl->ViewDelta();
    // Only the pitch, in x, is limited; the yaw may go all the way round.
    TargetRotation = {FloatExtentions::ClampV2(TargetRotation.x - drag.y, VerticalLimits), TargetRotation.y + drag.x};
  }
  const Quat wanted = Euler({TargetRotation, 0.f});
  Horizontal->SetLocalRotation(Lerp(Horizontal->LocalRotation(), wanted, kTurnRate * Time::Delta()));
}

void CameraDeneme::FollowCar() {
  constexpr float kHighest = 100.f;
  Vec3 heading = carController->Owner().Forward();
  // Only x and z are flipped, so the view turns round but keeps its slope: (0.6, 0.1, 0.8) becomes
  // (-0.6, 0.1, -0.8).
  if (carController->VehicleDirection() == -1 && !action) heading *= Vec3{-1, 1, -1};
  Vec3 position = carController->Owner().Position();
  position.y = Clamp(position.y, minimumUp, kHighest);
  // Comes after the height clamp, so the seat's position is used as it is.
  if (fps && carController->FirstPersonCameraPos) position = carController->FirstPersonCameraPos->Position();
  Owner().SetPose(position, Lerp(Owner().Rotation(), LookRotation(heading), FPSDeltaFactor()));
}

void CameraDeneme::LeadLook() {
  constexpr float kLeastSteering = 0.5f;
  const float steering = UserControl->Horizontal();
  // Steering of 0.5 or less keeps the last side, so the look point doesn't swing back as the wheel
  // is released.
  if (std::abs(steering) > kLeastSteering) _lookSide = FloatExtentions::Clamp0101(steering);
  // Zero centres the look point, and reversing mirrors it both sideways and lengthwise.
  const float lead = !action ? 0.f : (carController->VehicleDirection() == -1 ? -1.f : 1.f);
  const Vec3 goal{_lookSide * lead, carController->Bounds().Size().y / 2.f,
                  carController->CurrentAcceleration() * lead};
  LookPoint->SetLocalPosition(Lerp(LookPoint->LocalPosition(), goal, Time::Delta()));
}

void CameraDeneme::FitToCar() {
  constexpr float kDistancePerSize = 1.2f;
  // A car of size 5 puts the mount at z = -6.
  cameraParent->SetLocalPosition({Vec2(cameraParent->LocalPosition()), -kDistancePerSize * carController->Size()});
  // The look point starts at the car's full height, and LeadLook then eases it to half of that.
  TransformExtensions::SetLocalY(*LookPoint, carController->Bounds().Size().y);
}
