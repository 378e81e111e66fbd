#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
}
namespace Qz {
class CarController;
}
class KOV_VehicleChangeControl;

namespace content::characters {

struct SeatPlan {
  engine::Vec3 hips;                   ///< In the vehicle's own space.
  engine::Vec3 roof;                   ///< The same. The enter sprite floats above this point.
  engine::Object* steering = nullptr;  ///< The wheel or the handlebar. Without one the driver is hidden.
  engine::Vec3 grip;                   ///< Of the right hand, in the space of `steering`; the left one mirrors it.
};

/// Lets the player get into the car: its seat, its enter sprite and its grips. A car whose root already has a NetView
/// also gets the relay that seats its owner.
KOV_VehicleChangeControl& AddDriverSeat(Qz::CarController& car, const SeatPlan& plan);

}  // namespace content::characters
