// Cameras that the drag pad turns around a standing car. Each turns its own object; the camera hangs below it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
struct PointerEvent;
}

/// The close-ups that a car offers to the customisation screens.
class CustomCameraPresets : public engine::Component {
 public:
  struct CustomCameraPreset {
    std::string Name;
    engine::Ref<engine::Object> TargetPoint;  ///< The orbit's centre; without one, the world's origin.
    engine::Vec2 OrbitYLimits;                ///< Yaw.
    engine::Vec2 OrbitXLimits;                ///< Pitch.
    float CameraDistance = 2.f;               ///< The camera's local z.
  };

  std::vector<CustomCameraPreset> CameraPresets;

  /// Null when there is none of that name.
  const CustomCameraPreset* GetCameraPreset(std::string_view name) const;
};

/// What the two share: a smoothed orbit within limits that returns to its start when left alone.
class ShowroomCamera : public engine::Component {
 public:
  engine::Vec3 rotation;  ///< The object's angles; content sets the start.
  float smoothFactor = 15.f;
  float resetFactor = 2.f;    ///< The rate of the return.
  engine::Vec2 OrbitYLimits;  ///< Yaw.
  engine::Vec2 OrbitXLimits;  ///< Pitch.
  bool useAutoReset = false;

  virtual void Orbit(const engine::PointerEvent& pointer) = 0;

 protected:
  void OnStart() override;
  void Listen();
  void Turn(engine::Vec2 pixels, engine::Vec2 pitchLimits, engine::Vec2 yawLimits);
  /// A frame's smoothing and return, which begins once the `idleStep`s add up to `idleLimit`.
  void Ease(float idleStep, float idleLimit);

 private:
  void OnDisabled() override;

  engine::Vec2 initialRotation;
  engine::Vec2 orbitSmoothed;  ///< The wanted pitch and yaw.
  float autoResetTime = 0.f;
};

/// The customisation view, which can jump to one of the car's close-ups. Once disabled it no longer hears drags.
class CarCustomCamera : public ShowroomCamera {
 public:
  float cameraDistance = -7.f;  ///< The camera's local z.

  void Orbit(const engine::PointerEvent& pointer) override;
  /// The player car's close-up of that name. An empty or unknown one gives the start framing.
  void SetComponentCamera(const std::string& name);

 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Object> camera;
  CustomCameraPresets::CustomCameraPreset InitialPreset;
  CustomCameraPresets::CustomCameraPreset CurrentPreset;
};

/// The dealer's view.
class CarBuyCamera : public ShowroomCamera {
 public:
  float resetTime = 10.f;  ///< The wait before the return. Each frame counts for half a physics step.
  float rotationMultiplayer = 1.f;
  bool clampYOrbit = true;  ///< Clear it to go all the way round.

  void Orbit(const engine::PointerEvent& pointer) override;

 private:
  void OnEnabled() override { Listen(); }
  void OnFrame() override;
};
