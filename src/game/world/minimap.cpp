/*
 * Keeps a map camera above the player, moves the icons that stand for the player and the car, and
 * turns touches and the mouse wheel into dragging, zooming and placing a waypoint. Getting in or
 * out of a car reaches MiniMap and MiniMapManager through Common::OnEnterInCar: the first
 * retargets the camera, the second passes the change on to its icons. The player's car and
 * character may not exist at the start, so routines wait for them frame by frame. PinchToZoom
 * hands one-finger drags to MiniMap, which eases them away after a pause, while pinches change the
 * camera's orthographicSize directly. PinchableScrollRect is a separate zoom that scales a scroll
 * view's content.
 */
#include "game/world/minimap.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "game/foundation/common.h"
#include "game/foundation/scene_manager.h"
#include "game/player/on_foot/character.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

namespace {

// At 0.02 s a frame this takes off a tenth: a drag of 10 becomes 9, then 8.1.
constexpr float kSpringBackRate = 5.f;   ///< Of the drag, per second.
constexpr float kHoldAfterSpring = 1.f;  ///< Seconds.
constexpr float kAtRest = 1e-3f;         ///< Metres of drag that count as none.

// None until both the scene manager and its character exist, which is why FindPlayer and
// SetUpIcons poll it.
Ref<Object> LocalCharacter() {
  const Ref<KOV_SceneManager> manager = KOV_SceneManager::instance();
  const Ref<CharCont> character = manager ? manager->character() : nullptr;
  return character ? &character->Owner() : nullptr;
}

Ref<Object> PlayerCar() {
  const Ref<Qz::GameController> game = Qz::GameController::Instance;
  return game && game->PlayerCar1 ? &game->PlayerCar1->Owner() : nullptr;
}

}  // namespace

// MiniMap

void MiniMap::OnCreate() {
  Instance = this;
  Common::OnEnterInCar.Bind(*this, &MiniMap::EnterInCar);
}

void MiniMap::OnStart() { StartRoutine(FindPlayer()); }

// Waits for the car first, then for the character, so Target is chosen here only once both are
// known.
Routine MiniMap::FindPlayer() {
  while (!PlayerCar()) co_await NextFrame();
  vehicle = PlayerCar();
  while (!LocalCharacter()) co_await NextFrame();
  character = LocalCharacter();
  const Ref<Qz::PlayerController> player = Qz::PlayerController::Instance;
  // CanExitFromCar serves as the test for sitting in the car. Without a controller the player
  // counts as on foot.
  Target = player && player->CanExitFromCar() ? vehicle : character;
  if (const Ref<Object> camera = FindNamed(kCameraName)) {
    miniMapCamera = camera;
    mapPlane = FindNamed(kPlaneName);
  }
}

// Follow runs first, so a frame shows the drag as it was before this frame's easing.
void MiniMap::OnFrame() {
  Follow();
  SpringBack();
}

void MiniMap::Follow() const {
  // Without the plane there is no height to keep, so the camera stays where it is.
  if (!Target || !miniMapCamera || !mapPlane) return;
  const Vec3 target = Target->Position();
  // The drag is subtracted so that the map goes along with the finger: a drag of {3, 0} puts the
  // camera 3 to the lower-x side of the target. The drag's y acts on world z. Height comes from
  // the plane, so hills under the target do not change it.
  miniMapCamera->SetPosition({target.x - DragOffset.x, mapPlane->Position().y + offset, target.z - DragOffset.y});
}

// `_time` is a countdown during which the drag is left alone. SetDragDelta restarts it with each
// movement, so easing begins only once the finger has been still for kDragHold.
void MiniMap::SpringBack() {
  if (_time > 0.f) {
    _time -= Time::Delta();
    return;
  }
  // The clamp keeps a long frame from overshooting: 0.3 s would give a factor of 1.5, which
  // becomes 1 and lands exactly on zero.
  DragOffset = Lerp(DragOffset, Vec2{}, std::clamp(kSpringBackRate * Time::Delta(), 0.f, 1.f));
  // Easing by a share of the rest approaches zero without quite getting there, so a tiny remainder
  // is cut off.
  if (glm::length(DragOffset) <= kAtRest) {
    DragOffset = {};
    _time = kHoldAfterSpring;
  }
}

void MiniMap::SetDragDelta(Vec2 delta) {
  DragOffset += delta;
  _time = kDragHold;
}

// On entry, `vehicle` keeps its earlier value if the controller has no car to give. On exit, the
// character is looked up here in case FindPlayer has not got that far.
void MiniMap::EnterInCar(bool inCar) {
  if (inCar) {
    const Ref<Qz::PlayerController> player = Qz::PlayerController::Instance;
    if (player && player->Car()) vehicle = &player->Car()->Owner();
    Target = vehicle;
    return;
  }
  if (!character) character = LocalCharacter();
  Target = character;
}

// Changes only `vehicle` and the icon; Target stays as it is until EnterInCar next sets it. In a
// scene without a VHX vehicle, `vehicle` holds the character itself.
void MiniMap::VehicleChanged() {
  if (const Ref<VHX_CarControllerV3> car = VHX_SceneManager::PlayerVehicle()) {
    vehicle = &car->Owner();
    if (VehicleIcon) VehicleIcon->SetActive(false);
  } else if (KOV_SceneManager::instance()) {
    vehicle = LocalCharacter();
    if (VehicleIcon) VehicleIcon->SetActive(true);
  }
}

// MiniMapManager

void MiniMapManager::OnCreate() {
  // Inactive icons are collected too, so that one hidden at the start still hears of later
  // changes.
  for (const Ref<IIconInitializable>& icon : Owner().GetAllBelow<IIconInitializable>(Include::kInactiveToo)) {
    Icons.push_back(icon);
  }
  Common::OnEnterInCar.Bind(*this, &MiniMapManager::EnterInCar);
  Common::OnMiniMapSizeChanged.Bind(*this, &MiniMapManager::MiniMapSizeChanged);
}

void MiniMapManager::OnStart() { StartRoutine(SetUpIcons()); }

// Nothing tells the icons where the player is until the first time the player gets in or out.
Routine MiniMapManager::SetUpIcons() {
  while (!PlayerCar() || !LocalCharacter()) co_await NextFrame();
  const Ref<Qz::PlayerController> player = Qz::PlayerController::Instance;
  EnterInCar(player && player->CanExitFromCar());
}

void MiniMapManager::EnterInCar(bool inCar) {
  for (const Ref<IIconInitializable>& icon : Icons) {
    if (icon) icon->InitializeIcon(inCar);
  }
  if (VehicleIcon) VehicleIcon->SetActive(!inCar);
}

void MiniMapManager::MiniMapSizeChanged(float size) {
  for (const Ref<IIconInitializable>& icon : Icons) {
    if (icon) icon->SetMiniMapSize(size);
  }
}

float MiniMapManager::MiniMapSizeCheck() const { return MiniMapCamera->orthographicSize; }

// PlayerIcon

void PlayerIcon::OnCreate() { sty2 = Owner().Get<StayInside2>(); }

// The player's icon switches between car and character. The car's icon is held at the map's edge
// by StayInside2 only while the player is on foot; on entry it keeps its Target.
void PlayerIcon::InitializeIcon(bool inCar) {
  if (IconType == kPlayer) {
    Target = inCar ? PlayerCar() : LocalCharacter();
  } else if (IconType == kPlayersCar) {
    if (sty2) sty2->SetEnabled(!inCar);
    if (!inCar) Target = PlayerCar();
  }
}

void PlayerIcon::OnLateFrame() {
  if (!Target) return;
  const Vec3 target = Target->Position();
  // A pitch of 90 lays the icon flat for a camera looking down, and the yaw shows the target's
  // heading. Other icon types keep their own angles.
  if (IconType == kPlayer) Owner().SetAngles({90.f, Target->Angles().y, 0.f});
  Owner().SetPosition({target.x, offset, target.z});
}

// StayInside2

void StayInside2::OnCreate() {
  GetMiniMapSize = Owner().GetAbove<IMiniMapSizeChecker<float>>();
  playerIcon = Owner().Get<PlayerIcon>();
}

// The repeating call cancels itself in ValidatePos, so it takes effect once per enabling. The
// map's size is read here, scaled by boundFactor.
void StayInside2::OnEnabled() {
  if (Owner().Position() != _originalPosition) CallEvery("ValidatePos", 0.f, 0.1f, &StayInside2::ValidatePos);
  if (GetMiniMapSize) MinimapSize = GetMiniMapSize->MiniMapSizeCheck() * boundFactor;
}

// Records the true place before `isEnable` lets OnLateFrame clamp, so that no clamp starts from an
// outdated position.
void StayInside2::ValidatePos() {
  _originalPosition = Owner().Position();
  _transform->SetPosition(_originalPosition);
  CancelCalls("ValidatePos");
  isEnable = true;
}

void StayInside2::OnLateFrame() {
  if (!isEnable || Time::Frame() % kFramesPerClamp != 0) return;
  const Vec3 camera = MinimapCam->Position();
  // Clamps the recorded place and not the current one, so the icon returns to it when the camera
  // comes near. With a size of 50 and a place at x 180, a camera at 100 holds it at 150; once the
  // camera is at 140, it is back at 180.
  const Vec3 inside{std::clamp(_originalPosition.x, camera.x - MinimapSize, camera.x + MinimapSize),
                    _originalPosition.y,
                    std::clamp(_originalPosition.z, camera.z - MinimapSize, camera.z + MinimapSize)};
  _transform->SetPosition(inside);
}

void StayInside2::OnDisabled() {
  isEnable = false;
  if (_transform) _transform->SetLocalPosition({});
  _originalPosition = Owner().Position();
}

// Uses whatever Target the PlayerIcon beside it holds at that moment, and keeps its own height.
void StayInside2::InitializeIcon(bool inCar) {
  if (inCar || !playerIcon || !playerIcon->Target) return;
  const Vec3 target = playerIcon->Target->Position();
  Owner().SetPosition({target.x, Owner().Position().y, target.z});
}

// PinchToZoom

bool PinchToZoom::IsHeldHere(int finger) const { return std::ranges::find(fingers_, finger) != fingers_.end(); }

// A finger already held is not entered twice, and one that finds no free slot is ignored.
void PinchToZoom::OnPointerDown(const PointerEvent& pointer) {
  const auto free = std::ranges::find(fingers_, kNoFinger);
  if (free != fingers_.end() && !IsHeldHere(pointer.finger)) *free = pointer.finger;
}

void PinchToZoom::OnPointerUp(const PointerEvent& pointer) {
  // A finger lifted in the frame it last moved still moved: the frame's end reads that, then lets it go. One taken
  // over by another control is let go at once.
  const std::span<const Touch> pointers = Input::Pointers();
  const auto touch = std::ranges::find(pointers, pointer.finger, &Touch::finger);
  if (touch == pointers.end() || touch->phase != Touch::Phase::kEnded) LetGo(pointer.finger);
}

void PinchToZoom::LetGo(int finger) { std::ranges::replace(fingers_, finger, kNoFinger); }

void PinchToZoom::OnDisabled() { fingers_.fill(kNoFinger); }

void PinchToZoom::OnLateFrame() {
  std::array<const Touch*, 2> mine{};
  int count = 0;
  for (const Touch& touch : Input::Pointers()) {
    if (!IsHeldHere(touch.finger)) continue;
    if (count < 2) mine[count] = &touch;
    // Counting goes on past two so that three or more held fingers neither drag nor pinch.
    ++count;
  }
  if (count == 2) {
    Pinch(*mine[0], *mine[1]);
  } else if (count == 1 && _miniMap) {
    _miniMap->SetDragDelta(mine[0]->delta * kDragGain);
  }
  // Releases the fingers that OnPointerUp left in place, after their last movement has been used
  // above.
  for (const Touch& touch : Input::Pointers()) {
    if (touch.phase == Touch::Phase::kEnded) LetGo(touch.finger);
  }
}

void PinchToZoom::Pinch(const Touch& first, const Touch& second) {
  if (!_miniMapCamera) return;
  float& size = _miniMapCamera->orthographicSize;
  const float distance = glm::distance(first.position, second.position);
  // The frame in which a finger lands only sets the distance to measure from; zooming by distance
  // starts with the next movement.
  if (first.phase == Touch::Phase::kBegan || second.phase == Touch::Phase::kBegan) {
    touchStartPos = (first.position + second.position) * 0.5f;
    initialPinchDistance = distance;
    // Each pinch starts by easing on with the zoom that the last one ended with.
    size = Lerp(size, std::clamp(size - zoomAmount, kMinSize, kMaxSize), std::clamp(5.f * Time::Delta(), 0.f, 1.f));
    return;
  }
  // Without this, resting fingers would set zoomAmount to zero, and the next pinch would have
  // nothing to ease on with.
  if (first.delta == Vec2{} && second.delta == Vec2{}) return;
  // Spreading the fingers makes this positive and the view smaller, which zooms in: from 200 to
  // 220 at a zoomSpeed of 0.1 gives 2, so a size of 50 becomes 48. Distance is taken from the
  // previous movement, not from the pinch's start.
  zoomAmount = (distance - initialPinchDistance) * zoomSpeed;
  size = std::clamp(size - zoomAmount, kMinSize, kMaxSize);
  initialPinchDistance = distance;
}

// PinchToZoomAndShrink

void PinchToZoomAndShrink::OnStart() {
  // Kept because hiding the icon leaves it enlarged; PlaceIcon goes back to this scale.
  if (icon) initialScale = icon->LocalScale();
}

void PinchToZoomAndShrink::OnPointerDown(const PointerEvent& pointer) {
  // A second finger makes a pinch, which is no long press.
  if (++pressed_ > 1) {
    CancelCalls(kPlaceCall);
    return;
  }
  curosr = lastCursor = Owner().Get<Widget>()->ScreenToLocal(pointer.position);
  if (!IsCallPending(kPlaceCall)) CallAfter(kPlaceCall, kHoldTime, &PinchToZoomAndShrink::SetIconLocation);
}

void PinchToZoomAndShrink::OnPointerUp(const PointerEvent&) {
  // Held at zero, since a negative count would let two fingers pass for one long press.
  pressed_ = std::max(pressed_ - 1, 0);
  CancelCalls(kPlaceCall);
}

// A finger that moves drags the map, and places nothing.
void PinchToZoomAndShrink::OnDragBegin(const PointerEvent&) { CancelCalls(kPlaceCall); }

// A long press toggles the waypoint: one that shows swells and disappears, otherwise it is placed
// at the press and shown.
void PinchToZoomAndShrink::SetIconLocation() {
  constexpr float kPop = 1.5f, kPopTime = 0.1f, kStillWithin = 0.1f;
  if (icon->IsActiveSelf()) {
    Ref<Object> waypoint = icon;
    // The callback holds its own reference to the icon instead of using this component, and checks
    // it when the tween ends.
    TweenScale(*icon, icon->LocalScale() * kPop, kPopTime).InRealTime().Then([waypoint] {
      if (waypoint) waypoint->SetActive(false);
    });
    return;
  }
  if (glm::distance(lastCursor, curosr) < kStillWithin) PlaceIcon();
  icon->SetActive(true);
  if (_minimapIconPos) _minimapIconPos->SetIconYOffset();
}

// Turns the press into a fraction of the widget, then into the same fraction of the camera's
// screen, and casts a ray from there. In a rect from -100 to 100, a press at 50 is 0.75, which is
// pixel 300 on a screen 400 wide. This relies on the widget showing the camera's whole picture.
void PinchToZoomAndShrink::PlaceIcon() {
  constexpr float kGrow = 2.f, kShrinkTime = 0.2f;
  icon->SetLocalScale(initialScale);
  const Rect rect = Owner().Get<Widget>()->LocalRect();
  const auto fraction = [](float at, float from, float length) { return std::max((at - from) / length, 0.f); };
  const Vec2 share{fraction(curosr.x, rect.min.x, rect.Size().x), fraction(curosr.y, rect.min.y, rect.Size().y)};
  const std::optional<Hit> hit = Raycast(_camera->ScreenRay(share * _camera->ScreenSize()));
  // With nothing hit, the icon keeps its last position at its initial scale.
  if (!hit) return;
  LogInfo("miniMapHit: {}", hit->collider->Owner().Name());
  icon->SetPosition({hit->point.x, icon->Position().y, hit->point.z});
  icon->SetLocalScale(initialScale * kGrow);
  TweenScale(*icon, initialScale, kShrinkTime).InRealTime();
}

// MinimapIconPos

void MinimapIconPos::SetIconYOffset() { StartRoutine(SetPos()); }

// Settles the height again each frame for a second of real time, so ground that appears a little
// late is still found. A miss leaves the height alone.
Routine MinimapIconPos::SetPos() {
  constexpr float kSettleTime = 1.f;
  float elapsed = 0.f;
  do {
    rayOffset.y = allowOffset;
    const Vec3 from = Owner().Position() + rayOffset;
    // The ray starts allowOffset above the object and is twice as long, so it reaches equally far
    // below: at height 10 with an offset of 50 it covers 60 down to -40.
    if (const std::optional<Hit> hit = Raycast({from, -kUp}, 2.f * allowOffset, QueryFilter(mask))) {
      Owner().SetPosition({Owner().Position().x, hit->point.y + addOffset, Owner().Position().z});
    }
    elapsed += Time::RealDelta();
    co_await NextFrame();
  } while (elapsed < kSettleTime);
}

// PinchableScrollRect

float PinchableScrollRect::ContentScale() const { return content->Owner().LocalScale().x; }

// Refuses the scroll view's own panning during a pinch, and afterwards until all fingers are up,
// so that the last finger left does not drag the content.
void PinchableScrollRect::SetContentAnchoredPosition(Vec2 position) {
  if (_isPinching || blockPan) return;
  ScrollView::SetContentAnchoredPosition(position);
}

void PinchableScrollRect::OnFrame() {
  if (!content) return;
  const std::span<const Touch> touches = Input::Touches();
  // Any other number of touches ends the pinch; returning to two starts a new one with fresh
  // measurements.
  if (touches.size() == 2) {
    if (!_isPinching) {
      _isPinching = true;
      StartPinch(touches[0].position, touches[1].position);
    }
    StepPinch(touches[0].position, touches[1].position);
  } else {
    _isPinching = false;
    if (touches.empty()) blockPan = false;
  }
  if (const float wheel = Input::Axis("Mouse ScrollWheel"); wheel != 0.f) WheelZoom(wheel);
  const float scale = ContentScale();
  // Gestures only set `_currentZoom`; the content's scale eases towards it here, also after the
  // fingers are gone.
  if (std::abs(scale - _currentZoom) > 0.001f) {
    const float step = std::clamp(_zoomLerpSpeed * Time::Delta(), 0.f, 1.f);
    content->Owner().SetLocalScale(Lerp(content->Owner().LocalScale(), Vec3{_currentZoom}, step));
  }
}

void PinchableScrollRect::StartPinch(Vec2 first, Vec2 second) {
  const Widget& view = *content;
  // Local distances shrink as the content grows, so multiplying by the scale cancels that: still
  // fingers 200 apart locally at scale 1 are 100 apart at scale 2, and both give 200. Otherwise
  // the easing would feed back into the zoom.
  _startPinchDist = glm::distance(view.ScreenToLocal(first), view.ScreenToLocal(second)) * ContentScale();
  _startPinchZoom = _currentZoom;
  _startPinchScreenPosition = (first + second) * 0.5f;
  _startPinchCenterPosition = view.ScreenToLocal(_startPinchScreenPosition);
  MovePivot(_startPinchCenterPosition);
  blockPan = true;
}

void PinchableScrollRect::StepPinch(Vec2 first, Vec2 second) {
  // Two fingers that came down on one point give no scale to measure against.
  if (_startPinchDist <= 0.f) return;
  const Widget& view = *content;
  const float distance = glm::distance(view.ScreenToLocal(first), view.ScreenToLocal(second)) * ContentScale();
  // Measured against the pinch's start, so errors do not add up: from 200 to 300 with a starting
  // zoom of 1 gives 1.5, if the limits allow it.
  _currentZoom = std::clamp(distance / _startPinchDist * _startPinchZoom, _minZoom, _maxZoom);
}

void PinchableScrollRect::WheelZoom(float input) {
  // Multiplying makes each notch change the zoom by the same proportion at any level.
  _currentZoom = std::clamp(_currentZoom * (1.f + input * _mouseWheelSensitivity), _minZoom, _maxZoom);
  _startPinchScreenPosition = Input::MousePosition();
  _startPinchCenterPosition = content->ScreenToLocal(_startPinchScreenPosition);
  MovePivot(_startPinchCenterPosition);
}

// Makes the given point the pivot, so that scaling grows around it, without visibly moving the
// content.
void PinchableScrollRect::MovePivot(Vec2 localPoint) {
  Widget& view = *content;
  const Rect rect = view.LocalRect();
  // The lower bound on the size avoids dividing by zero when the rect is empty.
  const Vec2 pivot = (localPoint - rect.min) / glm::max(rect.Size(), Vec2{1e-6f});
  Anchor anchor = view.Anchors();
  // A new pivot alone would make the content jump, and this is the jump to undo. With a width of
  // 400, a scale of 2 and a pivot going from 0.5 to 0.75, it is -200, so the anchored x rises by
  // 200.
  const Vec2 shift = (anchor.pivot - pivot) * rect.Size() * ContentScale();
  anchor.pivot = pivot;
  view.SetAnchors(anchor);
  view.SetAnchoredPosition(view.AnchoredPosition() - shift);
}
