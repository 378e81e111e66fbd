// Cameras that stay with a given car while the drag pad turns their pivot. Each takes Common::OnCameraDrag for itself.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
struct PointerEvent;
}
enum class TrailerType;

class CarOrbitCamera : public engine::Component {
 public:
  engine::Ref<engine::Object> car;  ///< Idle without one.
  engine::Ref<engine::Object> pivot;
  engine::Vec3 pivotRot;        ///< The pivot's local angles.
  float orbSmoothDelta = 10.f;  ///< The rate at which the orbit follows the drag.

  virtual void Orbit(const engine::PointerEvent& pointer) = 0;

 protected:
  void OnCreate() override;
  /// `speed` is in hundredths of a degree a pixel.
  void Turn(engine::Vec2 pixels, engine::Vec2 speed, engine::Vec2 pitchLimits);
  void SmoothOrbit();
  void ClearOrbit();

  engine::Vec2 orbit;  ///< Yaw and pitch.
  engine::Vec2 orbitSmoothed;
};

/// Leans and turns with the car, and comes back to rest ten seconds after a drag. The pivot is its child 0, and the
/// camera the pivot's.
class KOV_Camera : public CarOrbitCamera {
 public:
  struct CameraModes {
    std::string modeName;
    engine::Vec2 orbitLimits;
    engine::Vec2 orbitSpeed;
  };

  /// Mode 0 trails loosely. Mode 1 follows tightly, and a vertical drag moves the point looked at. Others stand still.
  std::vector<CameraModes> cameraModes;
  int currentMode = 0;
  engine::Vec3 myCameraLookAt;  ///< From the car.

  void Orbit(const engine::PointerEvent& pointer) override;
  /// Coupling pulls the camera back.
  void TrailerAttached(bool value, TrailerType type);
  void ResetCamera();
  void ChangeCameraMode();
  void ResetOrbits();
  void OrbitResetting();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  /// The object's angles on their way to the car's, at a rate for each axis.
  engine::Vec3 TurnedToCar(engine::Vec3 rates) const;

  engine::Ref<engine::Object> myCamera;
  float orbitTimer = 0.f;
  bool isResetting = false;
};

/// Stays level whatever the car does.
class KOV_CameraCustom : public CarOrbitCamera {
 public:
  float orbitXSpeed = 10.f;
  float orbitYSpeed = 10.f;
  engine::Vec2 startRotation;  ///< The yaw and pitch that it swings in from.

  void Orbit(const engine::PointerEvent& pointer) override;
  void VehicleChanged();
  void ResetCamera() { ClearOrbit(); }

 private:
  void OnCreate() override;
  void OnFrame() override;
};
