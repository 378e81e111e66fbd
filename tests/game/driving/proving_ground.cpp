/*
 * Lays a slab of ground, stands one vehicle on it and drives it through a scripted driver. Park
 * needs the ground that Pave made, Start needs the parked car, and Pedals writes to the driver
 * that Start added.
 */
#include "proving_ground.h"

#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/collider.h"
#include "game/foundation/layers.h"
#include "game/vehicles/drivetrain/ground_entity.h"

using namespace engine;

ProvingGround::ProvingGround() {
  content::vehicles::RegisterResources();
  Pave(Qz::GroundType::Asphalt);
}

void ProvingGround::Pave(Qz::GroundType type, float degrees) {
  if (ground) ground->Destroy();
  ground = Build("Ground", [&](Object& slab) {
    // The box is 10 thick and centred 5 below its origin, so its top passes through the world's
    // origin at any slope and a car parked there meets the surface.
    slab.SetLayer(layer::kGround).SetLocalAngles({-degrees, 0, 0});
    slab.Add<BoxCollider>(Vec3{2000, 10, 2000}, Vec3{0, -5, 0});
    slab.Add<Qz::ObjectGroundEntity>().GroundType = type;
  });
  RunFrames(1);
}

void ProvingGround::Park(const Template& vehicle) {
  // The driver is a component of the old car, so Start must be called again before the pedals are
  // used.
  if (car) car->Owner().Destroy();
  RunFrames(1);
  Object& root = Instantiate(vehicle, {}, ground->Rotation());
  root.SetName(vehicle.name);
  car = root.Get<Qz::CarController>();
  RunSeconds(1.f);
}

void ProvingGround::Park(const std::string& key) { Park(content::vehicles::Car(key)); }

void ProvingGround::Start() {
  driver = car->Owner().Add<ScriptedDriver>();
  car->CarControl = driver;
  car->BindCar();
  car->StartEngine();
  RunSeconds(0.6f);
}

void ProvingGround::Pedals(float throttle, float brake) {
  driver->throttle = throttle;
  driver->brake = brake;
}

float ProvingGround::Speed() const { return glm::dot(car->RB()->Velocity(), car->Owner().Forward()); }

float ProvingGround::Tilt() const { return Angle(car->Owner().Up(), ground->Up()); }
