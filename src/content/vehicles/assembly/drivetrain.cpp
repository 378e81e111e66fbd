// What makes a car go.
#include "content/vehicles/assembly/stations.h"
#include "content/vehicles/grounds.h"
#include "content/vehicles/items/wheel_items.h"
#include "engine/physics/wheel.h"
#include "game/foundation/layers.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "game/vehicles/drivetrain/forward_clamper.h"
#include "game/vehicles/drivetrain/fuel_module.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"

namespace content::vehicles {
using namespace engine;

namespace {

// Both gear lists in a vehicle's row must have this length. The slots run reverse, low, then three
// forward gears.
constexpr std::size_t kGearSlots = 5;
constexpr float kRevsAtGearsLimit = 5800.f;  ///< Where the gearbox changes up, short of the limiter.
constexpr float kSlipRevs = 2600.f;          ///< What full throttle holds against a stuck wheel.

/// The engine is what one hears. Its gears are the gearbox's: each brings it to the same revolutions at its speed
/// limit, so it climbs in every gear and drops back at each change up.
void TuneEngine(const Vehicle& vehicle, const KOV_GearBoxModule& gearbox) {
  Qz::CarController& car = *vehicle.car;
  car.Engine.MaxMotorTorque = vehicle.row["drive"]["torque"].Float();
  car.Engine.MotorTorqueFromRpmCurve = {{0.f, 0.5f}, {4.f, 1.f}, {7.f, 0.7f}};
  car.Engine.RPMEngineToRPMWheelsFast = 6.f;
  car.Engine.RPMEngineToRPMWheelsSlow = 5.f;
  car.Engine.SlipRPM = kSlipRevs;
  car.Engine.CutOffRPM = 6600.f;
  car.Engine.TargetCutOffRPM = 6000.f;
  car.Engine.CutOffTime = 0.15f;
  car.Engine.ProbabilityBackfire = 0.06f * vehicle.row["voice"]["roughness"].Float();
  car.Engine.EnableTurbo = vehicle.row["voice"]["turbo"].Bool();

  // Car gear k is gearbox slot k: low gear, then the forward gears; reverse takes the ordinary reverse's limit.
  const std::vector<float>& limits = gearbox._maxVelocitiesForGears;
  // Wheel turns per minute for one metre per second: a wheel of radius 0.4 m has a rim of 2.51 m,
  // which gives about 23.9.
  const float wheelRpmPerSpeed = 60.f / (2.f * kPi * vehicle.size.wheelRadius);
  // Top gear has ratio 1, so this ratio alone must bring the engine to kRevsAtGearsLimit at top
  // speed. With a limit of 30 m/s and a 0.4 m wheel, the wheels turn at about 716 rpm and the
  // ratio is 5800 / 716, or about 8.1.
  car.Gearbox.MainRatio = kRevsAtGearsLimit / (limits.back() * wheelRpmPerSpeed);
  car.Gearbox.GearsRatio.clear();
  // The loop skips reverse. A lower gear gets a ratio as much higher as its limit is lower: with a
  // top limit of 30, a gear that ends at 10 gets ratio 3 and so reaches the same 5800 at a third
  // of the speed. The limits are divisors here, so they must be above zero.
  for (std::size_t slot = KOV_GearBoxModule::kLowGear; slot < limits.size(); ++slot) {
    car.Gearbox.GearsRatio.push_back(limits.back() / limits[slot]);
  }
  car.Gearbox.ReversGearRatio = limits.back() / limits[KOV_GearBoxModule::kLowGear];
}

/// The steer angle mirrors that of the wheel models, so that the steering wheel agrees with them.
void TuneSteering(const Vehicle& vehicle) {
  Qz::CarController& car = *vehicle.car;
  car.SteerPercent = vehicle.row["chassis"]["steerRate"].Float();
  const float degreesPerSecond = car.SteerPercent * 100.f;
  car.Steer.MaxSteerAngle = 35.f;
  // The limit is a share of MaxSteerAngle. The second key comes to 35 * 20 / 35, so 20 degrees;
  // change the 35 here together with the one above.
  car.Steer.SteerLimitCurve = {{0.f, 1.f}, {7.5f, 20.f / 35.f}};
  // A steerRate of 0.8 gives 80 degrees per second at the first key and 120 at the second. The
  // wheel comes back along the same curve.
  car.Steer.SteerChangeSpeedToVelocity = {{0.f, degreesPerSecond}, {90.f, degreesPerSecond * 1.5f}};
  car.Steer.SteerChangeSpeedFromVelocity = car.Steer.SteerChangeSpeedToVelocity;
  car.Steer.HelpDriftIntensity = 0.2f;
  car.Steer.HandBrakeAngularHelpCurve = {{-2.f, 0.f}, {0.f, 0.2f}, {2.f, 0.f}};
  car.Steer.DriftResistanceCurve = {{-2.f, 0.f}, {2.f, 2.f}};
  car.Steer.DriftLimitAngle = 70.f;
  car.Steer.ABS = 0.5f;
  car.Steer.TCS = 0.5f;
}

KOV_GearBoxModule& AddGearbox(const Vehicle& vehicle) {
  const Table drive = vehicle.row["drive"];
  auto& gearbox = vehicle.root.Add<KOV_GearBoxModule>();
  gearbox._car = vehicle.car;
  gearbox._gearRatios = drive["gearRatios"].Floats();
  gearbox._maxVelocitiesForGears = drive["gearSpeeds"].Floats();
  gearbox._maxMotorTorque = drive["torque"].Float();
  gearbox._maxBrakeTorque = drive["brake"].Float();
  // Ratios and speeds are indexed by the same slot. The lengths are checked here, before
  // TuneEngine divides by the limits and takes the last one as top speed.
  if (gearbox._gearRatios.size() != kGearSlots || gearbox._maxVelocitiesForGears.size() != kGearSlots) {
    drive.Reject("expected five gear ratios and speeds: reverse, low and three forward");
  }
  return gearbox;
}

void AddTyres(const Vehicle& vehicle) {
  auto& tyres = vehicle.root.Add<KOV_WheelController>();
  // The wheels are taken from the car as it stands now, so they must be on it before the tyres are
  // added.
  for (const Qz::WheelEntry& entry : vehicle.car->_wheels) tyres._wheels.push_back(entry.wheel);
  const float grip = vehicle.row["chassis"]["grip"].Float();
  // _groundTypes and _frictions are filled in step: the friction at an index belongs to the ground
  // type at that index.
  for (int index = 0; index < Qz::kGroundTypeCount; ++index) {
    const auto ground = Qz::GroundType(index);
    tyres._groundTypes.push_back(ground);
    tyres._frictions.push_back(std::make_shared<TyreFriction>(TyreOn(ground, grip)));
  }
  tyres.treadGrips = TreadGrips(vehicle.key);
  vehicle.root.Add<VehicleForwardClamper>()._cggWheelController = tyres;
}

void AddTank(const Vehicle& vehicle) {
  auto& probe = vehicle.root.Add<KOV_CarGroundDetection>();
  probe._collisionLayers = MaskOf(layer::kGround, layer::kDefault);
  auto& tank = vehicle.root.Add<KOV_FuelModule>();
  tank._groundDetection = probe;
  tank.FuelAmount = vehicle.row["drive"]["tank"].Float();
}

// The upgrade row holds multipliers shared by all vehicles, and the stock value turns them into
// this vehicle's own figures. Multipliers of 1, 1.2 and 1.5 on a stock torque of 600 give 600, 720
// and 900.
std::vector<float> Levels(std::string_view upgrade, float stock) {
  std::vector<float> levels = Row("upgrades")[upgrade].Floats();
  for (float& level : levels) level *= stock;
  return levels;
}

Qz::KOV_CarController& AddFacade(const Vehicle& vehicle, KOV_GearBoxModule& gearbox) {
  auto& facade = vehicle.root.Add<Qz::KOV_CarController>();
  facade.Car = vehicle.car;
  facade.GearboxModule = gearbox;
  facade.UseAwd = vehicle.Has("awd");
  facade.AlwaysAwd = vehicle.Has("alwaysAwd");
  facade.UseLowGear = vehicle.Has("lowGear");
  // A stock of 1 leaves the engine's levels as plain multipliers, while torque and brake become
  // absolute values based on the gearbox's.
  facade.EnginePowers = Levels("engine", 1.f);
  facade.MaxMotorTorques = Levels("torque", gearbox._maxMotorTorque);
  facade.BrakeTorques = Levels("brake", gearbox._maxBrakeTorque);
  return facade;
}

}  // namespace

// Needs vehicle.car, which the steps dereference without a check. The gearbox comes first because
// TuneEngine derives its ratios from it and AddFacade its upgrade levels. Later fittings reach the
// car through vehicle.facade, so they can run only after this.
void AddDrivetrain(Vehicle& vehicle) {
  KOV_GearBoxModule& gearbox = AddGearbox(vehicle);
  TuneEngine(vehicle, gearbox);
  TuneSteering(vehicle);
  AddTyres(vehicle);
  AddTank(vehicle);
  vehicle.facade = AddFacade(vehicle, gearbox);
}

}  // namespace content::vehicles
