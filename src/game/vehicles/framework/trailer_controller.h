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
  float AngularYLimit = 20.f;
  float AngularZLimit = 13.f;
  float SwayDamping = 0.f;  ///< N·m per rad/s against the swing at speed, which keeps a trailer from snaking.
  float BrakeForce = 5e6f;  ///< Newtons that tear the hitch off.
  float BreakTorque = 5e6f;
};

/// A trailer: parked it stands braked on its supports, coupled it is drawn onto the car's hitch and rolls freely.
class TrailerController : public VehicleController {
 public:
  engine::Ref<engine::Object> TrailerConnectorPosition;  ///< The hitch point; a direct child.
  engine::Ref<engine::Object> TrailerSupportObject;
  engine::Vec3 ConnectedSupportPosition;
  engine::Vec3 DisconnectedSupportPosition;
  bool DontMoveSupports = false;  ///< Hides the supports instead of raising them.
  float ConnectSpeed = 2.f;       ///< The share of the gap to the hitch that closes per second.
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
  void DampSway();
  void StepWheels();
  float OverrunBrake() const;  ///< 0..1
  float HitchGap() const;

  engine::Ref<CarController> car_;
  engine::Ref<engine::SixAxisJoint> joint_;
  engine::Vec3 supportTarget_;
  bool pullingIn_ = false;
};

}  // namespace Qz
