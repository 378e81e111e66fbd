#pragma once

#include "engine/core/math.h"

namespace Qz {
class CarController;
}
class KOV_VehicleChangeControl;

namespace content::characters {

/// In the vehicle's own space.
struct SeatPlan {
  engine::Vec3 hips;
  engine::Vec3 roof;        ///< The enter sprite floats above this point.
  float rimRadius = 0.18f;  ///< Of the steering wheel.
};

/// Lets the player get into the car: its seat, its enter sprite and, if it has a SteerWheel, the grips on that. Without
/// a wheel the driver is hidden. A car whose root already has a NetView also gets the relay that seats its owner.
KOV_VehicleChangeControl& AddDriverSeat(Qz::CarController& car, const SeatPlan& plan);

}  // namespace content::characters
