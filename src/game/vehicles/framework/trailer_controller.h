#pragma once

#include "engine/physics/joint.h"
#include "game/vehicles/framework/vehicle_controller.h"

namespace Qz {

class CarController;
class CarLighting;

/// How far a hitch lets the trailer swing, in degrees.
struct ConfigurableJointConfig {
  using Motion = engine::Motion;

  engine::Vec3 Axis{0, 1, 0};  ///< The joint's x axis, so angular x is the yaw, y the roll and z the pitch.
  Motion XMotion = Motion::kLocked;
  Motion YMotion = Motion::kLimited;
  Motion ZMotion = Motion::kLocked;
  Motion AngularXMotion = Motion::kLimited;
  Motion AngularYMotion = Motion::kLimited;
  Motion AngularZMotion = Motion::kLimited;
  float HighAngularXLimit = 100.f;
  float LowAngularXLimit = -100.f;
  /// Degrees of yaw from which, while the car backs, the drawbar presses on its rubber stop: a spring that holds the
  /// fold short of the limits, so that it slows and car and trailer swing round together rather than meeting a wall.
  /// Going ahead the trailer folds freely up to the limits, as a tight turn needs.
  float StopCushionFrom = 180.f;
  float StopStiffness = 0.f;  ///< N·m per radian into the cushion, for each kilogram of the trailer.
  float AngularYLimit = 20.f;
  float AngularZLimit = 13.f;
  float SwayDamping = 0.f;  ///< N·m per rad/s against the swing at speed, which keeps a trailer from snaking.
  float BrakeForce = 5e6f;  ///< Newtons that tear the hitch off.
  float BreakTorque = 5e6f;
};

/// A trailer: parked it stands braked on its supports, coupled it is drawn onto the car's hitch and rolls freely,
/// braking as it runs onto the car and whenever the car holds its handbrake (a car nobody drives holds it).
class TrailerController : public VehicleController {
 public:
  engine::Ref<engine::Object> TrailerConnectorPosition;  ///< The hitch point; a direct child.
  engine::Ref<engine::Object> TrailerSupportObject;
  engine::Vec3 ConnectedSupportPosition;
  engine::Vec3 DisconnectedSupportPosition;
  bool DontMoveSupports = false;  ///< Hides the supports instead of raising them.
  float ConnectSpeed = 2.f;       ///< The share of the gap to the hitch that closes per second.
  /// Backing with the front wheels near straight, the hitch turns the trailer back in line with the car, halving its
  /// fold every this many metres backed: what a player expects of a straight reverse. Zero leaves it to the tyres.
  float StraightenDistance = 0.f;
  ConfigurableJointConfig JointConfig;
  engine::Ref<Qz::CarLighting> CarLighting;
  bool useLighting = true;
  engine::Ref<engine::Object> TrailerProjector;  ///< Shown while the trailer is free.

  engine::Event<> AttachedEvent;
  engine::Event<> DetachededEvent;

  /// None uncouples. Ask the car instead (TryConnectDisconnectTrailer), so that it knows.
  void ConnectVehicle(CarController* car);
  engine::Ref<CarController> ConnectedToCar() const { return car_; }

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  void CreateJoint();
  void LinkLights(CarController* previous);
  void StepSupports();
  void StepJoint();
  /// The hitch's yaw spring, chosen each step: the straight reverse's pull into line, the drawbar's stop, and the
  /// damping of a swing at speed.
  void ShapeYaw();
  engine::JointSpring StraighteningPull() const;
  engine::JointSpring StopCushion(float yaw) const;
  void StepWheels();
  bool HeldByHandbrake() const;
  float OverrunBrake() const;  ///< 0..1
  float HitchGap() const;

  engine::Ref<CarController> car_;
  engine::Ref<engine::SixAxisJoint> joint_;
  engine::Vec3 supportTarget_;
  bool pullingIn_ = false;
};

}  // namespace Qz
