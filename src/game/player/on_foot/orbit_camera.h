#pragma once

#include "engine/scene/component.h"

struct MouseSensitivity {
  float horizontal = 0.f;
  float vertical = 0.f;
  bool invertHorizontal = false;
  bool invertVertical = false;
};

struct CameraAngle {
  float min = 0.f;
  float max = 0.f;
};

struct CameraRotation {
  float Pitch = 0.f;
  float Yaw = 0.f;
};

/// An orbit rig for a walking character. It sits on its target, turns by the drag pad or the gamepad, and keeps its
/// child 0, the camera, behind the target.
class CameraManager : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  float _distanceToPlayer = 0.f;
  MouseSensitivity mouseSensitivity;
  MouseSensitivity mouseSensitivityGamepad;
  CameraAngle cameraAngle;  ///< The limits of the pitch.
  CameraRotation _cameraRotation;
  bool isResetting = false;  ///< While set, the rig's rotation is left alone.
  engine::Vec3 clampedPos;   ///< Where the camera was last placed.
  float minUpoffset = 0.f;   ///< The camera's lowest world height.
  bool UseGamepad = false;

 private:
  void OnCreate() override { _camera = Owner().Child(0); }
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void Turn(engine::Vec2 input, const MouseSensitivity& sensitivity);

  engine::Ref<engine::Object> _camera;
};
