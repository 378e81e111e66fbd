// The stations of the assembly line, in the order that a vehicle passes them.
#pragma once

#include "content/vehicles/vehicle.h"

namespace content::vehicles {

/// The weight and the colliders.
void AddChassis(Vehicle& vehicle);
void AddWheels(Vehicle& vehicle);
/// The look: panels, glass, lamps and steering wheel.
void AddBodywork(Vehicle& vehicle);
/// The tow ball of a car or the coupling of a trailer, where the row has one.
void AddHitch(Vehicle& vehicle);
/// Engine, gearbox, tank and tyres, and the facade with what the car can do.
void AddDrivetrain(Vehicle& vehicle);
void AddCameraPoints(Vehicle& vehicle);
void AddSounds(Vehicle& vehicle);
void AddParticles(Vehicle& vehicle);

}  // namespace content::vehicles
