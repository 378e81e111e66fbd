#pragma once

#include "engine/scene/scenes.h"

namespace content::mission_maps {

/// "MissionMaps": one land of five maps, a farm, a pine wood, a quarry, red dunes and a seaside, each with three
/// short missions from its yard and free driving. The player starts at the wheel of the selected car.
engine::SceneBuild Build(engine::Scene& scene);

inline constexpr char kPlan[] = "maps/mission_maps.json";
/// The missions of each map: their titles, and their stages with the hints that the screen shows.
inline constexpr char kLevels[] = "mission_levels.json";

}  // namespace content::mission_maps
