#pragma once

#include <string>
#include <vector>

#include "game/player/cameras/clear_sight.h"
#include "game/vehicles/framework/rig/initialize_player.h"

namespace engine {
class Camera;
}

namespace Qz {

class CarControllerInput;
class TrailerController;

/// The player rig's driving camera. Its object sits on the car; below it hang a yaw pivot, a pitch pivot and the mount
/// that the character hands the scene camera to. It drives the field of view whoever holds the camera.
class CameraController : public InitializePlayer {
 public:
  /// One view. Angles are degrees and speeds m/s.
  struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;  ///< Skipped on a car without a FirstPersonCameraPos.
    bool IsTrailer = false;      ///< Skipped without a trailer.
    bool CheckObstacles = false;
    float LookingBackLimitAngle = 170.f;  ///< In first person: how far the head turns...
    float LookingBackXOffset = 0.15f;     ///< ...and how far it has then moved aside.

    /// Markers whose local poses are the mount's for the smallest and the largest vehicle. The second is optional.
    engine::Ref<engine::Object> MinCameraLocalPosition;
    engine::Ref<engine::Object> MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5.f;
    float MaxTargetVehicleSize = 40.f;
    float VelocityMultiplier = 0.f;  ///< Metres of lead at 100 m/s.

    bool EnableGForceOffset = false;  ///< Falls back under acceleration and closes in under braking.
    float AccelerationGForceMultiplier = 20.f;
    float BrakeGForceMultiplier = 10.f;
    float GForceLerp = 0.01f;

    bool EnableRotation = false;  ///< Follows the car's heading, and can be turned.
    bool OnlyYRotation = false;   ///< Stays level.
    float MinVerticalAngle = -15.f;
    float MaxVerticalAngle = 40.f;
    float SetRotationSpeed = 5.f;

    float StandardFOV = 60.f;
    float BoostFOV = 75.f;
    float SpeedFOVOffset = 30.f;  ///< Added at 100 m/s.
    float ChangeFovSpeed = 5.f;

    bool EnableShake = true;
    engine::Vec2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1.f;
    float MinSpeedForStartShake = 15.f;
    float MaxSpeedForMaxShake = 60.f;

    engine::Pose MinPose;  ///< Read from the markers.
    engine::Pose MaxPose;

    /// Reads the markers and destroys them.
    void Init();
    engine::Vec3 GetLocalPosition(float targetSize) const;
    engine::Quat GetLocalRotation(float targetSize) const;
  };

  engine::Ref<CarControllerInput> UserControl;
  std::vector<CameraPreset> CameraPresets;
  engine::Ref<engine::Object> HorizontalRotation;
  engine::Ref<engine::Object> VerticalRotation;
  engine::Ref<engine::Object> CameraParentTransform;
  engine::Ref<engine::Camera> MainCamera;  ///< When none, the scene's; made if the scene has none.
  float ChangeCameraSpeed = 5.f;           ///< The rate of the glide between views.
  float DellayAfterMouseMove = 5.f;        ///< Seconds of driving for which a turned view is held.
  engine::LayerMask ObstacleMask = 0;
  float DistanceToObstacle = 0.1f;
  bool isCustomisation = false;  ///< Looks at a height of 1 whatever the car.
  engine::Vec3 TpsStartRot;      ///< The pitch and yaw at rest.
  float minUpoffset = 0.f;       ///< The lowest height of the point looked at.

  CameraPreset ActivePreset;

  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;

  /// Glides to the next view that the car allows.
  void SetNextCamera();
  /// Takes up the chosen view; with `fastCameraRotation` it also jumps there.
  void UpdateActiveCamera(bool fastCameraRotation);
  void SoftMoveCamera(bool needCheckObstacles = true);
  void OnResetCar();
  /// Slides the view sideways, to make room for a menu.
  void SetCustomOffset(float tpsX);

  /// What the rig sits on.
  engine::Vec3 TargetPoint() const;
  bool CameraWasRotatedManually() const { return TimerAfterMouseMove > 0.f; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  // follow_camera.cpp: binding, and choosing a view
  void ReleaseCar();
  void FindMainCamera();
  engine::Ref<TrailerController> Trailer() const;
  bool CanUse(const CameraPreset& preset) const;
  bool InFirstPerson() const;
  float CombinedSize() const;
  void SetRestPose(engine::Pose pose);
  void SetView(engine::Vec2 pitchAndYaw);
  engine::Routine Glide(bool needCheckObstacles);
  engine::Routine SlideAside();

  // follow_camera_motion.cpp: a frame's work
  void ReadViewInput();
  engine::Quat NextHeading() const;
  engine::Vec3 GroundUp() const;
  void TurnPivots();
  void UpdateFieldOfView(float speedFactor);
  void PlaceMount(bool needCheckObstacles);
  void CheckObstacles();
  void ApplyGForce();
  void UpdateEffects();

  int ActivePresetIndex = 0;
  engine::RoutineHandle SoftMoveCameraCoroutine;
  float TimerAfterMouseMove = 0.f;
  float TargetHorizontalRotation = 0.f;
  float LimitedHorizontalRotation = 0.f;  ///< The head's yaw in first person.
  float TargetVerticalRotation = 0.f;
  float CarSpeedDelta = 0.f;  ///< The smoothed change of speed in a physics step.
  float PrevCarSpeed = 0.f;
  float PreInitializedFOV = 0.f;
  float desiredTpsX = 0.f;
  engine::Vec3 LocalCameraPos;  ///< Where the mount rests...
  engine::Quat LocalCameraRot;  ///< ...and how it is turned there.
  ClearSight sight_;
  engine::Vec3 CurrentShakeCameraPos;
  engine::Vec3 TargetShakeCameraPos;
  engine::Vec3 clampedPos;
};

}  // namespace Qz
