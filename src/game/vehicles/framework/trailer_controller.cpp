#include "game/vehicles/framework/trailer_controller.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/foundation/common.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/car_lighting.h"
#include "game/vehicles/framework/wheel.h"

namespace Qz {
using namespace engine;

namespace {

constexpr JointSpring kLimitSpring{.stiffness = 1e7f, .damping = 1e6f};
constexpr float kSupportSpeed = 1.f;
constexpr float kCoupledGapSquared = 0.1f;
constexpr float kNoSlack = 0.01f;
constexpr float kRollingTorque = 1e-7f;  ///< Just enough to count as not parked.
/// The overrun brake: pushed onto the car's ball with this share of its own weight, the trailer brakes in full.
constexpr float kOverrunForFullBrake = 0.25f;
constexpr float kSwayDampedFrom = 8.f, kSwayDampedFully = 14.f;  ///< m/s
constexpr float kOverrunFromSpeed = 5.f;  ///< m/s forward. Slower, and backing up, the overrun brake lets go.
/// Shares of the front wheels' lock: up to the first a reverse counts as straight, from the second as steered.
constexpr float kStraightWheels = 0.02f, kSteeredWheels = 0.08f;
constexpr float kBackingFrom = 0.2f;  ///< m/s backward.
/// N·m·s per radian of the straightening pull, for each kilogram of the trailer: enough to swing it against its tyres.
constexpr float kPullDampingPerKilogram = 150.f;
constexpr float kCushionDampingTime = 0.15f;  ///< Seconds: the stop's damping, for its stiffness.

}  // namespace

void TrailerController::OnCreate() {
  VehicleController::OnCreate();
  if (!CarLighting) CarLighting = Owner().Get<Qz::CarLighting>();
  supportTarget_ = DisconnectedSupportPosition;
  if (!TrailerSupportObject) LogError("[{}] trailer without TrailerSupportObject", Owner().Name());
}

void TrailerController::ConnectVehicle(CarController* car) {
  const Ref<CarController> previous = std::exchange(car_, car);
  if (joint_) joint_->Destroy();
  joint_ = nullptr;
  pullingIn_ = false;
  if (car) CreateJoint();
  if (useLighting && CarLighting) LinkLights(previous);

  supportTarget_ = car ? ConnectedSupportPosition : DisconnectedSupportPosition;
  if (DontMoveSupports && TrailerSupportObject) TrailerSupportObject->SetActive(!car);
  if (TrailerProjector) TrailerProjector->SetActive(!car);
  Common::OnRomorkAttachDetach.Raise(car ? &Owner() : nullptr);
  SetIndicatorInUse(car);
  (car ? AttachedEvent : DetachededEvent).Raise();
}

void TrailerController::LinkLights(CarController* previous) {
  const auto lightsOf = [](CarController* car) { return car ? car->Owner().Get<Qz::CarLighting>() : nullptr; };
  if (const auto lights = lightsOf(previous)) {
    lights->AdditionalLighting = nullptr;
    CarLighting->SwithOffAllLights();
    CarLighting->TurnsEnable(TurnsStates::Off);
  }
  if (const auto lights = lightsOf(car_)) lights->AdditionalLighting = CarLighting;
}

void TrailerController::CreateJoint() {
  const ConfigurableJointConfig& config = JointConfig;
  SixAxisJoint& joint = Owner().Add<SixAxisJoint>();
  joint.anchor = TrailerConnectorPosition->LocalPosition();
  joint.connectedAnchor = car_->TrailerConnectorPosition->LocalPosition();
  joint.axis = config.Axis;
  joint.linear = {config.XMotion, config.YMotion, config.ZMotion};
  joint.angular = {
      {{config.AngularXMotion, config.LowAngularXLimit, config.HighAngularXLimit, 0.f, {.damping = config.SwayDamping}},
       {config.AngularYMotion, -config.AngularYLimit, config.AngularYLimit},
       {config.AngularZMotion, -config.AngularZLimit, config.AngularZLimit}}};
  joint.linearLimit = HitchGap();
  joint.linearLimitSpring = kLimitSpring;
  joint.breakForce = config.BrakeForce;
  joint.breakTorque = config.BreakTorque;

  // The joint's rest pose is straight behind the car, however the trailer stands now.
  const Quat standing = Owner().Rotation();
  Owner().SetRotation(car_->Owner().Rotation());
  joint.Connect(car_->RB());
  Owner().SetRotation(standing);
  joint_ = joint;
  pullingIn_ = true;
}

float TrailerController::HitchGap() const {
  return glm::distance(car_->TrailerConnectorPosition->Position(), TrailerConnectorPosition->Position());
}

void TrailerController::OnPhysicsStep() {
  VehicleController::OnPhysicsStep();
  StepSupports();
  StepJoint();
  StepWheels();
}

void TrailerController::StepSupports() {
  if (DontMoveSupports || !TrailerSupportObject) return;
  const Vec3 position = TrailerSupportObject->LocalPosition();
  if (position == supportTarget_) return;
  TrailerSupportObject->SetLocalPosition(MoveTowards(position, supportTarget_, kSupportSpeed * Time::Delta()));
  RB()->Wake();
}

void TrailerController::StepJoint() {
  if (car_ && !joint_) return car_->TryConnectDisconnectTrailer();  // Torn off.
  if (!car_ && joint_) return ConnectVehicle(nullptr);              // The car is gone.
  if (!joint_) return;

  if (pullingIn_) {
    RB()->SetVelocity({});
    RB()->SetAngularVelocity({});
    pullingIn_ = HitchGap() * HitchGap() >= kCoupledGapSquared;
  }
  ShapeYaw();
  float& slack = joint_->linearLimit;
  slack = slack < kNoSlack ? 0.f : Lerp(slack, 0.f, ConnectSpeed * Time::Delta());
}

void TrailerController::ShapeYaw() {
  JointSpring spring = StraighteningPull();
  if (spring == JointSpring{}) spring = StopCushion(joint_->Angles().x);
  // The swing is damped only at speed, where it grows: at walking pace the trailer folds freely in tight turns.
  const float swing = InverseLerp(kSwayDampedFrom, kSwayDampedFully, std::abs(CurrentSpeed()));
  spring.damping = std::max(spring.damping, JointConfig.SwayDamping * swing);
  joint_->angular[0].spring = spring;
}

// A rate of turn towards the line that grows with the speed backed, held by a damper stiff enough to overrule the
// tyres: the fold then shrinks by the same share for each metre, however fast the car backs.
JointSpring TrailerController::StraighteningPull() const {
  if (StraightenDistance <= 0.f || pullingIn_ || car_->CurrentGear() != CarController::kReverseGear) return {};
  const float backing = -glm::dot(car_->RB()->Velocity(), car_->Owner().Forward());
  const float lock = std::max(car_->Steer.MaxSteerAngle, 1.f);
  const float steered = InverseLerp(kStraightWheels, kSteeredWheels, std::abs(car_->CurrentSteerAngle()) / lock);
  if (backing < kBackingFrom || steered >= 1.f) return {};
  const float damping = kPullDampingPerKilogram * RB()->Mass();
  constexpr float kHalving = 0.6931472f;  // ln 2
  return {.stiffness = damping * kHalving * backing / StraightenDistance * (1.f - steered), .damping = damping};
}

JointSpring TrailerController::StopCushion(float yaw) const {
  const float from = JointConfig.StopCushionFrom;
  if (std::abs(yaw) <= from || JointConfig.StopStiffness <= 0.f || car_->CurrentGear() != CarController::kReverseGear)
    return {};
  const float stiffness = JointConfig.StopStiffness * RB()->Mass();
  return {.stiffness = stiffness, .damping = stiffness * kCushionDampingTime, .target = Sign(yaw) * from};
}

void TrailerController::StepWheels() {
  float torque = 0.f;
  if (joint_) torque = kRollingTorque * (joint_->linearLimit > 0.f ? 1.f : car_->VehicleDirection() * CurrentSpeed());
  const float brake = !car_ || HeldByHandbrake() ? 1.f : OverrunBrake();
  for (const Ref<Wheel>& wheel : Wheels) {
    wheel->SetMotorTorque(torque, true);
    wheel->SetBrakeTorque(brake);
  }
}

// Its brakes are linked to the car's handbrake, at any speed: a pair pulled up by it stops as short as the car alone,
// and parked on a slope the trailer does not hang on the car's brakes alone. Not while the coupling still closes.
bool TrailerController::HeldByHandbrake() const {
  return joint_ && !pullingIn_ && joint_->linearLimit <= 0.f && car_->InHandBrake();
}

// A trailer that runs onto a slowing car pushes its tail out of line. Like a real one, it brakes as hard as it pushes.
float TrailerController::OverrunBrake() const {
  if (!joint_ || pullingIn_) return 0.f;
  const Vec3 forward = Owner().Forward();
  if (glm::dot(RB()->Velocity(), forward) < kOverrunFromSpeed) return 0.f;
  const float push = -glm::dot(joint_->Force(), forward);
  return Clamp01(push / (RB()->Mass() * glm::length(Physics::Gravity()) * kOverrunForFullBrake));
}

}  // namespace Qz
