#pragma once

#include "game/player/cameras/clear_sight.h"
#include "game/player/cameras/drawn_shape.h"
#include "game/player/cameras/touch_orbit.h"

namespace engine {
class Body;
}
namespace Qz {
class CarController;
class TrailerController;
}  // namespace Qz

/// The main driving camera of a map. It follows the car's "TPSCameraTarget", orbits and zooms by touch, rises over the
/// ground, and swings back behind the car after a while of driving, forwards or backwards. While it has a car it takes
/// the scene camera in every frame, unless that is borrowed.
///
/// Below its object hang, each as child 0 of the last: the orbit pivot, the distance arm and the camera's mount.
class MyCamera : public TouchOrbitCamera {
 public:
  /// How near the target, for each metre of the car's size, the camera may be pulled in before it rises instead: a
  /// little more than half the car's length, so that it never enters the car.
  static constexpr float kClosestBySize = 0.7f;

  /// What it follows on a vehicle, and while a crane is worked. Without them it follows the vehicle's origin.
  static constexpr std::string_view kDrivingTarget = "TPSCameraTarget";
  static constexpr std::string_view kCraneTarget = "CameraTarget";

  static inline engine::Event<bool> OnCameraOverrideParent;  ///< Another rig borrows the camera, or gives it back.
  static inline engine::Event<bool> onCraneTrailerControlActivate;
  static inline engine::Event<bool> oCraneTruckControlActivate;

  bool b_parentIsOverridingNow = false;
  /// The arm's local z. It and the next two are set from the car's size; while driving, a towed trailer moves them back
  /// by its own size, so that the camera stands as far behind it as it would behind the car alone.
  float _distance = -4.5f;
  engine::Vec2 _distanceLimits{-6.f, -4.5f};
  float _maxDampedDistance = 0.5f;               ///< The most metres by which it lags behind the target.
  float _smoothTime = 0.f;                       ///< Seconds, for the position.
  float _smoothRotTime = 0.f;                    ///< Seconds, for the heading.
  engine::LayerMask _collisionLayers = 0;        ///< What it rises over.
  engine::LayerMask _collisionIgnoreLayers = 0;  ///< Those of them under which it stays, such as a tunnel's roof.
  engine::LayerMask _sightBlockers = 0;          ///< What may never stand between the camera and the car.
  engine::Vec3 _menuRootRotation{10.f, 135.f, 0.f};

  /// None makes it idle.
  void OnArabaEnterExit(Qz::CarController* car);
  void GameController_OnPlayerCarSpawned(Qz::CarController* car);
  void OnCraneTruckControlActivate(bool value);
  void OnCraneTrailerControlActivate(bool value);
  void CameraOverrideParent(bool value) { b_parentIsOverridingNow = value; }

  void AdjustDistance();
  /// Jumps onto the target.
  void AdjustPosAndRot();
  /// Sets the orbit at once.
  void AdjustRootRotatin(engine::Vec3 angles);
  void ResetCamera();
  void ResetCameraMenu();
  void CarManager_ResetOnCarChange(engine::Object& car);
  /// What is drawn of the trailer that the car tows while driving, as of this frame; empty without one.
  const DrawnShape& Towed() const { return _towedShape; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void Aim(engine::Object& vehicle, std::string_view targetName);
  void ReadOrbit();
  void Follow();
  void ClearGround();
  void Recentre();
  /// Eases the orbit's angles toward the wanted ones by this share.
  void TurnOrbit(float share);

  engine::Ref<engine::Object> _root, _pivot, _camTr;
  engine::Ref<Qz::CarController> carController;
  engine::Ref<engine::Object> _target;
  engine::Ref<engine::Body> _rb;
  engine::Ref<engine::Object> _followed;      ///< The vehicle, which the camera looks through to its target.
  bool _driving = false;                      ///< It follows the car, not a crane's target.
  engine::Ref<Qz::TrailerController> _towed;  ///< The trailer that the distance was set for while driving.
  DrawnShape _towedShape;                     ///< Its trailer and load, which the camera keeps out of and sees past.
  engine::Vec3 _restOffset;                   ///< Where the mount would rest, from the arm.
  ClearSight _sight;
  engine::Vec3 _initalRootRotation;
  engine::Vec3 refVelocity;
  engine::Vec3 refRotation;
  engine::Vec3 _orbitAngles;  ///< The orbit's angles now, easing toward `_rootLocalRotation`.
  float _resetTimer = 0.f;    ///< Seconds of driving, in one direction, since the last orbit or swing.
  int _lastDirection = 1;     ///< The way the car drove when the view last swung back: 1 forward, -1 backward.
  int _drivenDirection = 0;   ///< The way the car last moved: 1 forward, -1 backward.
};
