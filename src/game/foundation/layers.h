// The game's layers: what collides with what, what rays hit and what cameras draw.
#pragma once

namespace layer {

inline constexpr int kDefault = 0;    ///< Buildings, trees, rocks and loose props.
inline constexpr int kGround = 1;     ///< Terrain and roads.
inline constexpr int kVehicle = 2;    ///< The bodies of cars, trailers and machines.
inline constexpr int kWheel = 3;      ///< Wheels.
inline constexpr int kWater = 4;      ///< Water surfaces and the triggers under them.
inline constexpr int kInterface = 5;  ///< Widgets.
inline constexpr int kCharacter = 6;  ///< The player on foot.
inline constexpr int kTrigger = 7;    ///< Zones that only watch, and that no ray should hit.
inline constexpr int kCargo = 8;      ///< Loads, pallets and containers.
inline constexpr int kHitch = 9;      ///< The triggers at tow balls and trailer couplings, which see only each other.
inline constexpr int kDebris = 10;    ///< Parts that came off a vehicle. They touch only the land.
inline constexpr int kFoliage =
    11;  ///< Tree crowns. Nothing touches them: they are there for the cameras to keep out of.
inline constexpr int kSplinters = 12;  ///< Pieces of broken fences: the land, props, car bodies and each other.
inline constexpr int kFootGuard = 13;  ///< Keeps the player on foot out of what a car breaks through.
inline constexpr int kMapIcons = 14;   ///< What only the map's camera draws: the player's icons and the waypoint.
/// The reach of what only a vehicle sets off, such as a fence's planks or a lamp: it sees vehicles alone, so that
/// the many that stand side by side, in the sound zones, cost nothing while they wait.
inline constexpr int kCarReach = 15;
/// The clumps of a field's crop, which only a harvester's intake (a trigger) takes: thousands stand side by side.
inline constexpr int kCrops = 16;
/// Zones that listen for the player alone, on foot or at the wheel, such as the music's: they see the walker and
/// vehicles, not the loads and props that stand in them.
inline constexpr int kPlayerZone = 17;

}  // namespace layer
