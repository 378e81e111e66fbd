// CameraController: what it does in each frame and physics step.
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/player/cameras/follow_camera.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/wheel.h"

using namespace engine;

namespace Qz {
namespace {

constexpr float kMovingSpeed = 1.f;

}  // namespace

// Keeps a smoothed change of speed for ApplyGForce. The change is counted per physics step, not
// per second, and only the result is eased: PrevCarSpeed stays raw, so the next difference is a
// true one.
void CameraController::OnPhysicsStep() {
  if (!Car()) return;
  const float speed = Car()->CurrentSpeed();
  CarSpeedDelta = Lerp(CarSpeedDelta, speed - PrevCarSpeed, ActivePreset.GForceLerp);
  PrevCarSpeed = speed;
}

// The order matters. The preset is settled before anything reads it, and the rig is posed before
// the mount, because the obstacle check works from world positions. The shake is updated last, so
// its new offset shows in the next placing of the mount.
void CameraController::OnFrame() {
  constexpr float kFullSpeed = 100.f, kHighest = 1000.f;
  if (!Car()) return;
  if (!CanUse(ActivePreset)) SetNextCamera();
  ReadViewInput();
  TurnPivots();

  // At speed 50 the factor is 0.5, so a multiplier of 2 moves the rig 1 unit ahead of its target
  // point. From 100 upwards the lead stops growing.
  const float speedFactor = Clamp01(Car()->CurrentSpeed() / kFullSpeed);
  Vec3 position =
      TargetPoint() + Car()->Owner().Forward() * std::max(0.f, ActivePreset.VelocityMultiplier) * speedFactor;
  if (!InFirstPerson()) {
    position.y = Clamp(position.y, minUpoffset, kHighest);
    clampedPos = position;
  }
  Owner().SetPose(position, NextHeading());

  UpdateFieldOfView(speedFactor);
  if (!SoftMoveCameraCoroutine.IsRunning()) PlaceMount(true);
  UpdateEffects();
}

// A drag moves the wanted angles and refills the timer. The timer runs down only while the car
// moves, so standing still doesn't use it up. Once the view no longer counts as turned by hand,
// the yaw goes back to its start, but the pitch stays where it was left.
void CameraController::ReadViewInput() {
  if (!ActivePreset.EnableRotation) {
    TargetHorizontalRotation = TargetVerticalRotation = 0.f;
  } else if (UserControl && UserControl->ManualCameraRotation()) {
    const Vec2 drag = UserControl->ViewDelta();
    TargetHorizontalRotation += drag.x;
    TargetVerticalRotation =
        Clamp(TargetVerticalRotation - drag.y, ActivePreset.MinVerticalAngle, ActivePreset.MaxVerticalAngle);
    TimerAfterMouseMove = DellayAfterMouseMove;
  } else if (!CameraWasRotatedManually()) {
    TargetHorizontalRotation = TpsStartRot.y;
  } else if (Car()->CurrentSpeed() > kMovingSpeed) {
    TimerAfterMouseMove -= Time::Delta();
  }
}

// The first case that fits wins: a preset without rotation eases to the world's axes, first person
// copies the seat's rotation with no easing, and the others ease toward the car's heading or its
// flight.
Quat CameraController::NextHeading() const {
  constexpr float kLeastFlatSpeedSquared = 0.1f;
  const Quat heading = Owner().Rotation();
  const float share = ActivePreset.SetRotationSpeed * Time::Delta();
  if (!ActivePreset.EnableRotation) return Lerp(heading, Quat{}, share);
  if (InFirstPerson()) return Car()->FirstPersonCameraPos->Rotation();

  const Vec3 forward = Car()->Owner().Forward();
  if (ActivePreset.OnlyYRotation) return Slerp(heading, LookRotation(Flattened(forward)), share);
  const Vec3 velocity = Car()->RB()->Velocity();
  // The flat speed must pass about 0.32 (the root of 0.1), since a nearly vertical fall gives no
  // steady heading to look along.
  const bool flying = !Car()->VehicleIsGrounded() && Car()->CurrentSpeed() > kMovingSpeed &&
                      LengthSquared(Flattened(velocity)) > kLeastFlatSpeedSquared;
  if (flying) return Slerp(heading, LookRotation(velocity), share);
  return Lerp(heading, LookRotation(forward, GroundUp()), share);
}

// Sums the normals under the grounded wheels; only the direction matters, so there is no division
// by their count. A slope of 30 degrees still gives the world's up, 60 a blend halfway, and 90 the
// ground's own normal.
Vec3 CameraController::GroundUp() const {
  constexpr float kUprightSlope = 30.f, kWallSlope = 90.f;
  Vec3 sum;
  for (const Ref<Wheel>& wheel : Car()->Wheels) {
    if (wheel && wheel->IsGrounded()) sum += wheel->HitNormal();
  }
  const Vec3 normal = Normalized(sum);
  return Lerp(kUp, normal, InverseLerp(kUprightSlope, kWallSlope, Angle(normal, kUp)));
}

void CameraController::TurnPivots() {
  constexpr float kHoldEndSeconds = 0.3f, kReturnRate = 5.f;
  const float share = ActivePreset.SetRotationSpeed * Time::Delta();
  if (InFirstPerson()) {
    const float limit = ActivePreset.LookingBackLimitAngle;
    // The limit is written back to the target, so a drag beyond it isn't stored up and a drag the
    // other way answers at once.
    TargetHorizontalRotation = Clamp(TargetHorizontalRotation, -limit, limit);
    // The angle is eased, not the rotation: with a limit of 170, going from -170 to 170 must pass
    // the front, while a rotation would take the short way across the back.
    LimitedHorizontalRotation = Lerp(LimitedHorizontalRotation, TargetHorizontalRotation, share);
    // The head moves aside in proportion to the turn: at 60 of 120 degrees, half the offset. The
    // test keeps a zero limit from dividing.
    const float aside = limit > 0.f ? ActivePreset.LookingBackXOffset * LimitedHorizontalRotation / limit : 0.f;
    HorizontalRotation->SetLocalPose({aside, 0.f, 0.f}, Euler(0.f, LimitedHorizontalRotation, 0.f));
  } else {
    // While the hold lasts the yaw follows at the preset's rate; for its last 0.3 seconds and
    // after it, at the fixed return rate.
    const float yawShare = TimerAfterMouseMove > kHoldEndSeconds ? share : kReturnRate * Time::Delta();
    const Quat yaw = Euler(0.f, TargetHorizontalRotation, 0.f);
    HorizontalRotation->SetLocalRotation(Slerp(HorizontalRotation->LocalRotation(), yaw, yawShare));
  }
  const Quat pitch = Euler(TargetVerticalRotation, 0.f, 0.f);
  VerticalRotation->SetLocalRotation(Slerp(VerticalRotation->LocalRotation(), pitch, share));
}

void CameraController::UpdateFieldOfView(float speedFactor) {
  if (!MainCamera) return;
  const float boost = Car()->InBoost() ? Car()->CurrentAcceleration() : 0.f;
  // With FOVs of 60 and 80, an acceleration of 0.5 in boost, a speed factor of 0.5 and an offset
  // of 10, the goal is 70 + 5 = 75.
  const float goal =
      Lerp(ActivePreset.StandardFOV, ActivePreset.BoostFOV, boost) + speedFactor * ActivePreset.SpeedFOVOffset;
  MainCamera->fieldOfView = Lerp(MainCamera->fieldOfView, goal, ActivePreset.ChangeFovSpeed * Time::Delta());
}

// Starts again from the rest pose each time, because ApplyGForce adds to the current position and
// would otherwise pile up. Obstacles come last, so that the check sees the shake and the push.
void CameraController::PlaceMount(bool needCheckObstacles) {
  CameraParentTransform->SetLocalPose(LocalCameraPos + CurrentShakeCameraPos, LocalCameraRot);
  ApplyGForce();
  if (needCheckObstacles && ActivePreset.CheckObstacles) CheckObstacles();
}

// Nothing may stand between the camera and the car: the camera is pulled in front of it, or lifted over it.
void CameraController::CheckObstacles() {
  constexpr float kClosestBySize = 0.7f;  // A little more than half the length, so that it never enters the car.
  sight_.blockers = ObstacleMask;
  sight_.radius = DistanceToObstacle;
  sight_.closest = sight_.nearest = kClosestBySize * CombinedSize();
  const ClearSight::Place place =
      sight_.Keep(Owner().Position(), CameraParentTransform->Position(), Car() ? &Car()->Owner() : nullptr);
  // The turn multiplies from the left, so it is applied about the world's axes, not the mount's
  // own.
  CameraParentTransform->SetPose(place.position, place.turn * CameraParentTransform->Rotation());
}

void CameraController::ApplyGForce() {
  if (!ActivePreset.EnableGForceOffset) return;
  const float gain =
      CarSpeedDelta > 0.f ? ActivePreset.AccelerationGForceMultiplier : ActivePreset.BrakeGForceMultiplier;
  // A positive delta pushes the mount back and a negative one forward: 0.2 with a gain of 2 moves
  // it back by 0.4.
  CameraParentTransform->SetLocalPosition(CameraParentTransform->LocalPosition() - kForward * CarSpeedDelta * gain);
}

void CameraController::UpdateEffects() {
  if (!ActivePreset.EnableShake) {
    CurrentShakeCameraPos = {};
    return;
  }
  const float speed = Car()->CurrentSpeed();
  float strength = InverseLerp(ActivePreset.MinSpeedForStartShake, ActivePreset.MaxSpeedForMaxShake, speed);
  if (speed < ActivePreset.MinSpeedForStartShake) {
    TargetShakeCameraPos = {};
    // Below the starting speed the offset goes home at full rate; a strength of zero would leave
    // it stuck off centre.
    strength = 1.f;
  } else if (CurrentShakeCameraPos == TargetShakeCameraPos) {
    // Strength scales both the reach and the pace: at 0.5 the shake wanders half as far, at half
    // the speed.
    const Vec2 reach = ActivePreset.ShakeCameraRadius * strength;
    TargetShakeCameraPos = {Dice().Range(-reach.x, reach.x), Dice().Range(-reach.y, reach.y), 0.f};
  }
  CurrentShakeCameraPos =
      MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos, strength * ActivePreset.ShakeSpeed * Time::Delta());
}

}  // namespace Qz
