// What of a vehicle touches the world: its body, its wheels and its hitch.
#include "content/vehicles/assembly/stations.h"
#include "content/vehicles/grounds.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "game/foundation/layers.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "game/vehicles/framework/wheel.h"

namespace content::vehicles {
using namespace engine;

namespace {

constexpr float kBodyFriction = 0.25f;  ///< Low, so that it slides off what it grazes.
constexpr float kAngularDamping = 1.f;
/// Over an evenly filled box. More roll inertia than is real keeps the body calm on rough ground.
const Vec3 kInertiaFactor{1.f, 1.f, 1.6f};
constexpr float kGripHeightShare = 0.45f;  ///< Of the centre of mass's height.
constexpr float kWheelMassShare = 0.02f;
constexpr float kBrakeTorquePerKilogram = 2.5f;  ///< For each metre of the wheel's radius.
constexpr float kHitchReach = 0.9f;              ///< Round the trailer's coupling.
/// Round the car's ball: its back meets the trailer's bed with the ball still some way short of the coupling. The reach
/// runs on from the ball under the car to its rear axle, so that a car that has backed over the drawbar, with the
/// coupling under its rear, still has it in reach.
constexpr float kBallReach = 1.5f;
/// Degrees of fold at which a trailer's drawbar meets its stop, and from which its rubber presses while backing.
constexpr float kFoldLimit = 70.f, kFoldCushionFrom = 40.f;
constexpr float kFoldStopStiffnessPerKilogram = 250.f;  ///< N·m per radian into the rubber.
/// Metres of a straight reverse over which a folded trailer comes halfway back in line.
constexpr float kStraightenDistance = 1.f;
/// N·m per rad/s of swing at speed, for each kilogram of the trailer: enough to keep it from snaking behind a car that
/// slows in a bend.
constexpr float kSwayDampingPerKilogram = 5.f;

/// The body's box, cut away under both ends so that they clear a slope and ride up a step.
std::vector<Vec3> BodyHull(const Dimensions& size) {
  const Bounds& box = size.body;
  const float cutHeight = std::min(0.22f, box.Size().y / 2);
  const float wheelsEnd = size.wheelbase / 2 + size.wheelRadius / 2;
  std::vector<Vec3> points;
  for (const float x : {box.min.x, box.max.x}) {
    for (const float z : {box.min.z, box.max.z}) {
      points.insert(
          points.end(),
          {{x, box.max.y, z}, {x, box.min.y + cutHeight, z}, {x, box.min.y, Clamp(z, -wheelsEnd, wheelsEnd)}});
    }
  }
  return points;
}

/// How far the hub hangs below the top of its travel when the vehicle stands level.
float RestingLength(const Vehicle& vehicle, const SprungWheel& wheel, float hubZ) {
  const float axleShare = 0.5f + Sign(hubZ) * vehicle.controller->COM->LocalPosition().z / vehicle.size.wheelbase;
  const float load = vehicle.body.Mass() * -Physics::Gravity().y * axleShare * 2.f / float(vehicle.size.WheelCount());
  return wheel.springLength * Clamp01(1.f - load / wheel.springForce);
}

/// Hangs the wheel on a new object so that its hub rests at `hub`.
template <class Face>
Face& AddSprungWheel(Vehicle& vehicle, std::string name, Vec3 hub) {
  const Table chassis = vehicle.row["chassis"];
  Object& mount = vehicle.root.AddChild(std::move(name)).SetLayer(layer::kWheel);
  Face& wheel = mount.Add<Face>();
  wheel.radius = vehicle.size.wheelRadius;
  wheel.width = vehicle.size.wheelWidth;
  wheel.mass = vehicle.body.Mass() * kWheelMassShare;
  wheel.springLength = chassis["springTravel"].Float();
  wheel.springForce = chassis["springForce"].Float();
  wheel.damping = chassis["damper"].Float();
  wheel.gripHeight = vehicle.controller->COM->LocalPosition().y * chassis.Float("gripHeight", kGripHeightShare);
  wheel.friction = TyreOn(Qz::GroundType::Default, chassis["grip"].Float());
  mount.SetLocalPosition(hub + kUp * RestingLength(vehicle, wheel, hub.z));
  vehicle.wheels.emplace_back(wheel);
  return wheel;
}

/// The framework's wheel gets an object of its own, since crashes push that about.
Qz::Wheel& AddCarWheel(Vehicle& vehicle, const std::string& corner, Vec3 hub) {
  const bool front = hub.z > 0.f;
  const bool powered = vehicle.size.WheelCount() == 2 ? !front : front;
  WheelModel& model = AddSprungWheel<WheelModel>(vehicle, "WheelModel" + corner, hub);
  vehicle.controller->_wheels.push_back({.power = powered, .steer = front, .handbrake = !front, .wheel = model});

  Object& holder = vehicle.root.AddChild("Wheel" + corner, hub).SetLayer(layer::kWheel);
  WheelCollider& collider = holder.Add<WheelCollider>();
  static_cast<WheelSettings&>(collider) = model;
  collider.model = model;
  Qz::Wheel& wheel = holder.Add<Qz::Wheel>();
  wheel.SteerPercent = front ? 1.f : 0.f;
  wheel.DriveWheel = powered;
  wheel.HandBrakeWheel = !front;
  return wheel;
}

Qz::Wheel& AddTrailerWheel(Vehicle& vehicle, const std::string& corner, Vec3 hub) {
  Qz::Wheel& wheel = AddSprungWheel<WheelCollider>(vehicle, "Wheel" + corner, hub).Owner().Add<Qz::Wheel>();
  wheel.BrakeSpeed = 20.f;
  return wheel;
}

}  // namespace

void AddChassis(Vehicle& vehicle) {
  const Table chassis = vehicle.row["chassis"];
  const Dimensions& size = vehicle.size;
  const float mass = chassis["mass"].Float();
  const Vec3 extent = size.Whole().Size();
  const Vec3 square = extent * extent;
  vehicle.body.SetMass(mass).SetAngularDamping(kAngularDamping);
  vehicle.body.SetInertia(Vec3{square.y + square.z, square.x + square.z, square.x + square.y} * kInertiaFactor *
                          (mass / 12.f));
  vehicle.controller->COM = vehicle.root.AddChild("COM", chassis["centreOfMass"].Vector3());

  Object& hull = vehicle.root.AddChild("Hull");
  hull.Add<ConvexCollider>(BodyHull(size)).SetFriction(kBodyFriction);
  if (vehicle.car) hull.SetTag("body");

  std::vector<Bounds> boxes;
  if (!size.cab.IsEmpty()) boxes.push_back(size.cab);
  if (chassis.Has("boxes")) {
    for (const Table& box : chassis["boxes"].Items()) boxes.push_back({box[0].Vector3(), box[1].Vector3()});
  }
  // Props that only a car should knock over look for "car": the cab's boxes, which a bump of the ground never reaches.
  Object& upper = vehicle.root.AddChild("UpperHull");
  if (vehicle.car) upper.SetTag("car");
  for (const Bounds& box : boxes) upper.Add<BoxCollider>(box.Size(), box.Centre()).SetFriction(kBodyFriction);
}

void AddWheels(Vehicle& vehicle) {
  const int count = vehicle.size.WheelCount();
  std::vector<Ref<Qz::Wheel>>& wheels = vehicle.controller->Wheels;
  for (int index = 0; index < count; ++index) {
    const Vec3 hub = vehicle.size.Hub(index);
    const std::string corner = std::string(hub.z > 0.f ? "F" : "R") + (count == 2 ? "" : (hub.x < 0.f ? "L" : "R"));
    Qz::Wheel& wheel = vehicle.car ? AddCarWheel(vehicle, corner, hub) : AddTrailerWheel(vehicle, corner, hub);
    wheel.MaxBrakeTorque = vehicle.body.Mass() * vehicle.size.wheelRadius * kBrakeTorquePerKilogram;
    wheels.emplace_back(wheel);
  }
  if (count == 2) return;
  for (int index = 0; index < count; ++index) {
    wheels[index]->AntiRollBar = vehicle.row["chassis"]["antiRoll"].Float();
    wheels[index]->AntiRollWheel = wheels[index ^ 1];
  }
}

void AddHitch(Vehicle& vehicle) {
  if (!vehicle.row["size"].Has("hitch")) return;
  Object& hitch = vehicle.root.AddChild("TrailerConnectorPosition", vehicle.size.hitch).SetLayer(layer::kHitch);
  if (vehicle.car) {
    const float underCar = std::max(0.f, -vehicle.size.hitch.z - vehicle.size.wheelbase / 2);
    hitch.Add<CapsuleCollider>(kBallReach, underCar + 2 * kBallReach, Vec3{0, 0, underCar / 2}, Axis3::kZ)
        .SetTrigger(true);
    vehicle.car->TrailerConnectorPosition = hitch;
    vehicle.car->TrailerConnectorMask = MaskOf(layer::kHitch);
    return;
  }
  hitch.Add<SphereCollider>(kHitchReach).SetTrigger(true);
  vehicle.trailer->TrailerConnectorPosition = hitch;
  // An off-road coupling: it must not lift the car's wheels over a crest, nor let the trailer fold so far that car and
  // trailer lock together. Backing, its drawbar presses on a rubber stop well before it would lie alongside the car.
  Qz::ConfigurableJointConfig& joint = vehicle.trailer->JointConfig;
  joint.HighAngularXLimit = kFoldLimit;
  joint.LowAngularXLimit = -kFoldLimit;
  joint.StopCushionFrom = kFoldCushionFrom;
  joint.StopStiffness = kFoldStopStiffnessPerKilogram;
  vehicle.trailer->StraightenDistance = kStraightenDistance;
  joint.AngularYLimit = 28.f;
  joint.AngularZLimit = 45.f;
  joint.SwayDamping = kSwayDampingPerKilogram * vehicle.body.Mass();
}

}  // namespace content::vehicles
