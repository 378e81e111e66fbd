// Orbiting and zooming with fingers that are not on the interface.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/foundation/scene_event.h"

/// Picks the finger that orbits, and tells a pinch from a drag. Call Update once a frame.
class OrbitFingers {
 public:
  void Update();

  /// Pixels that the orbit finger moved; none without one, and while zooming.
  std::optional<engine::Vec2> Drag() const;
  /// A camera's distance (negative: behind) after this frame's pinch. Spreading the fingers brings it closer.
  float Zoomed(float distance, engine::Vec2 limits) const;

 private:
  void ReadPinch();

  int _touchCount = 0;
  int _rotateTouchID = -1;  ///< An index into the touches.
  bool isZooming = false;
  std::optional<float> _squeeze;  ///< Pixels.
};

/// Base of the cameras that read fingers and the mouse themselves.
class TouchOrbitCamera : public engine::Component {
 public:
  /// Degrees of yaw and pitch by which the player turned one of these cameras, by finger, mouse or stick.
  static inline SceneEvent<engine::Vec2> OnTurnedByPlayer;

  engine::Vec2 _xRotorLimits{10.f, 50.f};  ///< The lowest and highest pitch.
  float _rotateSpeed = 1.5f;               ///< Degrees a pixel of a finger's drag.
  bool _isMobilePlatform = false;          ///< The mouse is not read.

  /// The mouse button is held away from the interface.
  static bool orbitable();
  static bool PointerOverUI();
  static bool IsPointerOverUIObject(engine::Vec2 screenPosition);

 protected:
  /// Both turn `_rootLocalRotation`; the first says whether a finger is at it.
  bool OrbitByTouch();
  void OrbitByAxes(std::string_view yawAxis, std::string_view pitchAxis);

  engine::Vec3 _rootLocalRotation;  ///< The orbit's wanted angles.
  OrbitFingers _fingers;

 private:
  void Turn(engine::Vec2 degrees);
};

/// Turns its own object directly, without smoothing.
class CameraCustom : public TouchOrbitCamera {
 public:
  std::string MouseY = "Mouse Y";  ///< The input axes.
  std::string MouseX = "Mouse X";
  bool _gamePadUsing = false;  ///< The axes count without the mouse button.

 private:
  void OnStart() override { _rootLocalRotation = Owner().LocalAngles(); }
  void OnFrame() override;
};

/// Tracks a pinch on its own.
class PinchDetection : public engine::Component {
 public:
  float _distance = -4.5f;
  engine::Vec2 _distanceLimits{-6.f, -4.5f};

 private:
  void OnFrame() override;

  OrbitFingers _fingers;
};
