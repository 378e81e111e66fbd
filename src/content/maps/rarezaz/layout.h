// Where things are in Rarezaz. The names are those of assets/rarezaz.json; x is east and z north. An unknown name is
// a fault.
//
// Play scripts find the same places as objects: a site as `SawmillSite`, a spot as `LogStationSpot`, and a road's
// waypoints as `MillTrack0`, `MillTrack1` and so on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::land {
struct Landscape;
class Map;
}  // namespace content::land

namespace content::rarezaz {

inline constexpr float kWaterLevel = 10.f;  ///< Of the sea and the river alike.
inline constexpr float kReach = 530.f;      ///< Nothing gets farther from the origin along x or z.
inline constexpr char kPlan[] = "rarezaz.json";

float GroundHeight(engine::Vec2 place);
/// The point of the ground above or below this one.
engine::Vec3 OnGround(engine::Vec3 point);

/// A level yard, square to the map: "Home", "Sawmill", "HayField".
struct Yard {
  engine::Vec3 centre;
  engine::Vec2 size;  ///< Along x and z.
};
Yard Site(std::string_view name);

/// A place that is kept clear for something, on the ground and upright: "CarStart", "LogStation".
engine::Pose Spot(std::string_view name);
/// A new object at the top of the scene, at a spot or at an offset in the spot's own space.
engine::Object& AddAtSpot(engine::Scene& scene, std::string name, std::string_view spot, engine::Vec3 offset = {});

/// A straight line from each to the next stays on the road.
std::vector<engine::Vec3> Waypoints(std::string_view name);

/// All of it, worked out on first use.
const land::Landscape& Land();
/// The map made from its plan, which the functions above ask.
const land::Map& Charted();

}  // namespace content::rarezaz
