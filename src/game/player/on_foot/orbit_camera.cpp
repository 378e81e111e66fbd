/*
 * Turns the view by gamepad or drag pad in OnFrame, keeping pitch and yaw in _cameraRotation, and
 * places the rig and its camera from them in OnLateFrame. The rig is turned and moved first,
 * because the camera's place is reckoned from the rig's forward direction.
 */
#include "game/player/on_foot/orbit_camera.h"

#include "engine/input/input.h"
#include "game/player/on_foot/drag_pad.h"
#include "game/vehicles/framework/settings.h"

using namespace engine;

namespace {

constexpr float kStartPitch = 20.f;
constexpr float kDragDeadZone = 1.f;
constexpr float kRiseTimesPitch = 2.f;
constexpr float kHighest = 1000.f;

float Direction(bool inverted) { return inverted ? 1.f : -1.f; }

}  // namespace

void CameraManager::OnEnabled() { _cameraRotation = {.Pitch = kStartPitch, .Yaw = target->Angles().y}; }

// A setting can switch the gamepad on but not off again. While it is on, the drag pad is not read.
void CameraManager::OnStart() { UseGamepad |= Qz::B::GameSettings().UseGamePad; }

void CameraManager::OnFrame() {
  if (UseGamepad) {
    Turn({Input::Axis("Look X"), Input::Axis("Look Y")}, mouseSensitivityGamepad);
  } else if (glm::length(VHX_MobileUIDrag::cameraInput) > kDragDeadZone) {
    Turn(VHX_MobileUIDrag::cameraInput, mouseSensitivity);
  }
}

void CameraManager::Turn(Vec2 input, const MouseSensitivity& sensitivity) {
  auto& [pitch, yaw] = _cameraRotation;
  // It starts in 0..360, which must not count as having turned past the end.
  if (yaw > 180.f) yaw -= 360.f;
  yaw += Direction(sensitivity.invertHorizontal) * input.x * sensitivity.horizontal * Time::Delta();
  // Past either end the yaw goes on from the opposite one: 183 becomes -180.
  if (std::abs(yaw) > 180.f) yaw = -180.f * Sign(yaw);
  pitch += Direction(sensitivity.invertVertical) * input.y * sensitivity.vertical * Time::Delta();
  pitch = Clamp(pitch, cameraAngle.min, cameraAngle.max);
}

void CameraManager::OnLateFrame() {
  const auto [pitch, yaw] = _cameraRotation;
  if (!isResetting) Owner().SetAngles({pitch, yaw, 0.f});
  Owner().SetPosition(target->Position());
  // The flatter the view, the higher the camera is lifted: a pitch of 20 gives 0.1, a pitch of 2
  // gives 1. Zero is handled apart to avoid the division, and a negative pitch lowers the camera.
  const float rise = pitch == 0.f ? 0.f : Clamp(kRiseTimesPitch / pitch, -kHighest, kHighest);
  clampedPos = target->Position() + kUp * rise - Owner().Forward() * _distanceToPlayer;
  clampedPos.y = Clamp(clampedPos.y, minUpoffset, kHighest);
  _camera->SetPosition(clampedPos);
}
