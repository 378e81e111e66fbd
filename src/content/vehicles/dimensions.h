#pragma once

#include <string>

#include "engine/core/colour.h"
#include "engine/core/math.h"
#include "engine/storage/table.h"

namespace content::vehicles {

/// The row of assets/vehicles.json with that key: a roster key, "Trailer", "Motorbike", or a machine's.
engine::Table Row(const std::string& key);

/// A vehicle's measures, in its own space: the origin is on the ground midway between the axles when it stands at
/// rest, x is right, y up and z forward. The colliders and the wheels are made from these, so a look keeps to them.
struct Dimensions {
  float wheelbase = 0.f;
  float track = 0.f;  ///< Between the middles of a pair of tyres; 0 on a motorbike.
  float wheelRadius = 0.f;
  float wheelWidth = 0.f;
  engine::Bounds body;  ///< From the sills to the bonnet line, bumper to bumper. Of a truck or trailer, up to its deck.
  engine::Bounds cab;   ///< What stands on that: the glasshouse or the cab. Empty for none.
  engine::Vec3 seat;    ///< The driver's hips. The top of the head is 0.85 m higher.
  engine::Vec3 steeringWheel;  ///< The middle of its rim, or of the handlebar.
  engine::Vec3 hitch;          ///< The tow ball, or a trailer's coupling.
  engine::Vec3 winch;          ///< Where a rope leaves the front.
  engine::Colour paint;        ///< As it leaves the factory.

  static Dimensions Read(const engine::Table& row);

  int WheelCount() const { return track > 0.f ? 4 : 2; }
  /// At rest: front left, front right, rear left, rear right. On a motorbike: front, rear.
  engine::Vec3 Hub(int wheel) const;
  /// The body and the cab together.
  engine::Bounds Whole() const;
};

}  // namespace content::vehicles
