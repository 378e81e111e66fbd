#include "game/player/cameras/my_camera.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/platform/device.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/printer.h"
#include "game/player/cameras/scene_camera.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

void MyCamera::OnCreate() {
  constexpr float kTouchRotateSpeed = 0.2f;
  Qz::GameController::OnPlayerCarSpawned.Bind(this, &MyCamera::GameController_OnPlayerCarSpawned);
  Common::OnArabaEnterExit.Bind(this, &MyCamera::OnArabaEnterExit);
  OnCameraOverrideParent.Assign(this, &MyCamera::CameraOverrideParent);
  oCraneTruckControlActivate.Bind(this, &MyCamera::OnCraneTruckControlActivate);
  onCraneTrailerControlActivate.Bind(this, &MyCamera::OnCraneTrailerControlActivate);

  _isMobilePlatform |= ThisDevice().isPhone;
  if (_isMobilePlatform) _rotateSpeed = kTouchRotateSpeed;
  Time::SetFrameRateTarget(60);

  // Here rather than at the start, since a car may arrive from another component's start.
  _root = Owner().Child(0);
  _pivot = _root->Child(0);
  _camTr = _pivot->Child(0);
  _initalRootRotation = _root->LocalAngles();
  _sight.blockers = _sightBlockers;
  _sight.towed = &_towedShape;
}

void MyCamera::OnDisabled() {
  _resetTimer = 0.f;
  _rootLocalRotation = {};
  _orbitAngles = _initalRootRotation;
  _root->SetLocalAngles(_initalRootRotation);
}

void MyCamera::OnDestroyed() {
  oCraneTruckControlActivate.Clear();
  onCraneTrailerControlActivate.Clear();
}

void MyCamera::OnArabaEnterExit(Qz::CarController* car) {
  carController = car;
  if (!car) return;
  Aim(car->Owner(), kDrivingTarget);
  _driving = true;
  AdjustDistance();
  ResetCamera();
}

void MyCamera::GameController_OnPlayerCarSpawned(Qz::CarController* car) {
  OnArabaEnterExit(car);
  if (car) Printer::PrintWithDebugMode(_target->Name());
}

void MyCamera::OnCraneTruckControlActivate(bool value) {
  if (!value || !carController) return OnArabaEnterExit(carController);
  Aim(carController->Owner(), kCraneTarget);
  _driving = false;
  AdjustDistance();
  AdjustRootRotatin(_initalRootRotation);
}

void MyCamera::OnCraneTrailerControlActivate(bool value) {
  if (!value || !carController || !carController->ConnectedTrailer()) return OnArabaEnterExit(carController);
  Aim(carController->ConnectedTrailer()->Owner(), kCraneTarget);
  _driving = false;
  AdjustDistance();
  ResetCamera();
}

void MyCamera::Aim(Object& vehicle, std::string_view targetName) {
  _target = OtherExtentions::FindInChildren(vehicle, targetName);
  if (!_target) _target = OtherExtentions::FindInChildren(vehicle, kDrivingTarget);
  if (!_target) _target = vehicle;
  _rb = vehicle.Get<Body>();
  _followed = vehicle;
  _sight.Reset();
}

void MyCamera::AdjustDistance() {
  constexpr float kTowedShare = 0.6f;
  if (!carController) return;
  const float size = float(RoundToInt(carController->Size()));
  // The camera stands behind the whole rig, as far behind the trailer as it would behind the car alone: nearer, it
  // would hang over the load or stand in it. A trailer that stands taller than the car, as the loader's crane does,
  // also keeps it that much farther when something behind pulls it in, or it would be inside the boom; a low one is
  // seen over.
  _towed = _driving ? carController->ConnectedTrailer() : nullptr;
  _towedShape.Take(_towed ? &_towed->Owner() : nullptr);
  const bool tall = _towed && _towed->Bounds().Size().y > carController->Bounds().Size().y;
  const float towed = _towed ? kTowedShare * _towed->Size() : 0.f;
  _distance = -1.5f * size - towed;
  _distanceLimits = {-2.f * size - towed, -1.1f * size - towed};
  _maxDampedDistance = 0.1f * size;
  // Nearer, it would be inside the car.
  _sight.closest = kClosestBySize * size + (tall ? towed : 0.f);
  _sight.nearest = kClosestBySize * size;
  // The target is above the middle of the car, which the trailer must not hide either.
  const Object& car = carController->Owner();
  _sight.seenBelow =
      std::max(0.f, glm::dot(_target->Position() - car.PointToWorld(carController->Bounds().Centre()), kUp));
}

void MyCamera::AdjustPosAndRot() {
  if (!_target) return;
  Owner().SetPosition(_target->Position());
  Owner().SetLocalRotation(LookRotation(Flattened(_target->Forward())));
  refVelocity = refRotation = {};
}

void MyCamera::AdjustRootRotatin(Vec3 angles) {
  _rootLocalRotation = _orbitAngles = angles;
  _root->SetLocalAngles(angles);
}

// The angles themselves are eased, not the rotation, so that a long drag turns the view as far as the finger went
// (a rotation would take the short way round) and the pitch never passes its limits on the way.
void MyCamera::TurnOrbit(float share) {
  constexpr float kTurn = 360.f;
  share = Clamp01(share);
  _orbitAngles += (_rootLocalRotation - _orbitAngles) * share;
  // Whole turns are dropped from both together, so that the yaw stays small after any number of drags.
  const float turns = std::floor(_orbitAngles.y / kTurn) * kTurn;
  _orbitAngles.y -= turns;
  _rootLocalRotation.y -= turns;
  _root->SetLocalAngles(_orbitAngles);
}

void MyCamera::ResetCamera() {
  AdjustPosAndRot();
  AdjustRootRotatin(_initalRootRotation);
}

void MyCamera::ResetCameraMenu() {
  AdjustPosAndRot();
  AdjustRootRotatin(_menuRootRotation);
  AdjustDistance();
}

void MyCamera::CarManager_ResetOnCarChange(Object& car) {
  Aim(car, kDrivingTarget);
  _distance = -8.f;
  _distanceLimits = {-9.6f, -6.4f};
  _maxDampedDistance = 1.6f;
}

void MyCamera::OnFrame() {
  constexpr float kOrbitRate = 10.f;
  if (!_target || !carController) return;
  if (_driving && carController->ConnectedTrailer().Get() != _towed.Get()) AdjustDistance();
  _towedShape.Measure();
  ReadOrbit();
  Follow();
  TurnOrbit(kOrbitRate * Time::Delta());
  _pivot->SetLocalPosition({Vec2(_pivot->LocalPosition()), _distance});
  ClearGround();
  Recentre();
  if (!b_parentIsOverridingNow) TakeSceneCamera(_camTr);
}

void MyCamera::ReadOrbit() {
  if (OrbitByTouch()) _resetTimer = 0.f;
  _distance = _fingers.Zoomed(_distance, _distanceLimits);
  if (_isMobilePlatform || !orbitable()) return;
  OrbitByAxes("Mouse X", "Mouse Y");
  _resetTimer = 0.f;
}

void MyCamera::Follow() {
  constexpr float kLowestHeight = -0.08f;
  const Vec3 target = _target->Position();
  Vec3 position = SmoothDamp(Owner().Position(), target, refVelocity, _smoothTime, Time::Delta());
  position = target + ClampLength(position - target, _maxDampedDistance);
  position.y = std::max(position.y, kLowestHeight);
  Owner().SetPosition(position);
  const Vec3 heading = SmoothDamp(Owner().Forward(), _target->Forward(), refRotation, _smoothRotTime, Time::Delta());
  Owner().SetLocalRotation(LookRotation(heading));
}

void MyCamera::ClearGround() {
  constexpr float kProbeHeight = 50.f, kClearance = 1.f;
  constexpr float kRiseRate = 6.f, kLookRate = 2.f, kKeptLookRate = 8.f;
  std::array<Hit, 2> buffer;
  const Ray probe{_pivot->Position() + kUp * kProbeHeight, -kUp};
  const auto hits = std::span(buffer).first(RaycastAll(probe, kProbeHeight + kClearance, buffer, _collisionLayers));
  const bool rises = !hits.empty() && std::ranges::none_of(hits, [this](const Hit& hit) {
    return hit.collider->IsTrigger() || HasLayer(_collisionIgnoreLayers, hit.collider->Layer());
  });

  // Where the mount would rest is kept apart from where it is, which may be pulled in front of a tree.
  const Vec3 goal = rises ? hits.back().point + kUp * kClearance : _pivot->Position();
  const Vec3 rest = Lerp(_pivot->PointToWorld(_restOffset), goal, kRiseRate * Time::Delta());
  _restOffset = _pivot->PointToLocal(rest);
  const Vec3 target = _target->Position();
  const Vec3 position = _sight.Keep(target, rest, _followed).position;
  const bool kept = _sight.IsPulledIn() || _sight.Lift() != 0.f;
  const Quat look = LookRotation(target - position, rises ? Owner().Up() : kUp);
  _camTr->SetPose(position, Lerp(_camTr->Rotation(), look, (kept ? kKeptLookRate : kLookRate) * Time::Delta()));
}

// Reversing does not turn the view round to the car's nose: from behind the car the player sees where it backs to,
// a trailer's hitch most of all, which the car would hide from in front. So both ways the view swings back behind the
// car, soon after a change of direction and after a while of driving on.
void MyCamera::Recentre() {
  constexpr float kLeastSpeed = 0.5f, kForwardSeconds = 5.f, kAfterTurnSeconds = 0.6f;
  if (!_rb || _rb->Speed() <= kLeastSpeed) return;
  const int direction = carController->VehicleDirection();
  if (direction == 0) return;
  if (direction != _drivenDirection) _resetTimer = 0.f;
  _drivenDirection = direction;
  _resetTimer += Time::Delta();
  const float limit = direction != _lastDirection ? kAfterTurnSeconds : kForwardSeconds;
  if (_resetTimer <= limit) return;
  Vec3 goal = _initalRootRotation;
  // The nearest way round to the goal, wherever drags have left the yaw.
  goal.y = _orbitAngles.y + DeltaAngle(_orbitAngles.y, goal.y);
  _rootLocalRotation = goal;
  _lastDirection = direction;
  _resetTimer = 0.f;
}
