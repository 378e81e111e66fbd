/*
 * Turns finger, mouse and stick input into orbit angles and a zoom distance. OrbitFingers must be
 * updated before Drag or Zoomed is read, because Update chooses the orbit finger and measures the
 * pinch for that frame. The cameras pass each movement through Turn, which announces it and stores
 * the clamped angles; CameraCustom then writes those to its object.
 */
#include "game/player/cameras/touch_orbit.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "game/foundation/number_helpers.h"

using namespace engine;

namespace {

constexpr float kLeastPinchPixels = 1.f;
constexpr float kZoomPerPixel = 0.002f;
constexpr float kAxisGain = 2.f;

bool IsFree(const Touch& touch) { return !IsOverInterface(touch.position); }

}  // namespace

void OrbitFingers::Update() {
  const std::span<const Touch> touches = Input::Touches();
  // The finger is chosen again only when the count changes, so one that starts free keeps orbiting
  // when it slides over the interface. With a thumb on a pedal at index 0 and a free finger at
  // index 1, index 1 is chosen.
  if (std::ssize(touches) != _touchCount) {
    _touchCount = int(touches.size());
    // With every finger on the interface nothing orbits: the old index may now be the thumb on a pedal.
    const auto free = std::ranges::find_if(touches, IsFree);
    _rotateTouchID = free == touches.end() ? -1 : int(free - touches.begin());
  }
  // Cleared every frame, so a pinch that pauses is not applied twice.
  _squeeze.reset();
  if (_touchCount == 2 && _rotateTouchID >= 0) {
    ReadPinch();
  } else {
    isZooming = false;
  }
}

void OrbitFingers::ReadPinch() {
  const Touch &a = Input::Touches()[0], &b = Input::Touches()[1];
  if ((a.phase != Touch::Phase::kMoved && b.phase != Touch::Phase::kMoved) || !IsFree(a) || !IsFree(b)) return;
  // The earlier gap less the present one: fingers going from 200 to 250 pixels apart give -50, and
  // Zoomed takes a distance of -5 to -4.9.
  _squeeze = glm::distance(a.position - a.delta, b.position - b.delta) - glm::distance(a.position, b.position);
  // Once set, this blocks dragging until the number of touches is no longer two, so a pinch that
  // slows down does not turn the view.
  if (std::abs(*_squeeze) > kLeastPinchPixels) isZooming = true;
}

std::optional<Vec2> OrbitFingers::Drag() const {
  if (_rotateTouchID < 0 || isZooming) return std::nullopt;
  return Input::Touches()[_rotateTouchID].delta;
}

float OrbitFingers::Zoomed(float distance, Vec2 limits) const {
  return _squeeze ? FloatExtentions::ClampV2(distance - kZoomPerPixel * *_squeeze, limits) : distance;
}

// Not in the frame the button goes down: the mouse's move toward the place it was pressed is no drag.
bool TouchOrbitCamera::orbitable() {
  return Input::IsHeld(Key::kMouseLeft) && !Input::WentDown(Key::kMouseLeft) && !PointerOverUI();
}

bool TouchOrbitCamera::PointerOverUI() { return IsPointerOverInterface(); }

bool TouchOrbitCamera::IsPointerOverUIObject(Vec2 screenPosition) { return IsOverInterface(screenPosition); }

bool TouchOrbitCamera::OrbitByTouch() {
  _fingers.Update();
  const std::optional<Vec2> drag = _fingers.Drag();
  if (drag) Turn(*drag * _rotateSpeed);
  return drag.has_value();
}

void TouchOrbitCamera::OrbitByAxes(std::string_view yawAxis, std::string_view pitchAxis) {
  Turn(Vec2{Input::Axis(yawAxis), Input::Axis(pitchAxis)} * _rotateSpeed * kAxisGain);
}

// Listeners get the full movement, even where the pitch limit swallows it. At pitch 12 with limits
// 10 to 50, an upward 5 would give 7 and is held at 10; yaw has no limit.
void TouchOrbitCamera::Turn(Vec2 degrees) {
  if (degrees != Vec2{}) OnTurnedByPlayer.Raise(degrees);
  _rootLocalRotation.x = MathfHelpers::ClampAngle(_rootLocalRotation.x - degrees.y, _xRotorLimits.x, _xRotorLimits.y);
  _rootLocalRotation.y += degrees.x;
}

void CameraCustom::OnFrame() {
  OrbitByTouch();
  if (!_isMobilePlatform && (_gamePadUsing || orbitable())) OrbitByAxes(MouseX, MouseY);
  Owner().SetLocalAngles(_rootLocalRotation);
}

void PinchDetection::OnFrame() {
  _fingers.Update();
  _distance = _fingers.Zoomed(_distance, _distanceLimits);
}
