// A map's land added to its scene in steps, as its plan describes it. Each adds to the scene's object "Map", which
// the first one makes; what stands on the map (the game) is added after them by the map's own build.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::land {

class Map;

/// Sun and sky, terrain, water, the walls at the plan's reach and the marks of places.
void AddLand(engine::Scene& scene, const Map& map);
/// Trees, rocks, grass and flowers.
void AddNature(engine::Scene& scene, const Map& map);
/// Buildings and props, the railway and what lines the roads.
void AddSettlements(engine::Scene& scene, const Map& map);
/// The roads and tracks as one network, which the guidance arrow leads the player along. The yards named in
/// `noWays` join nothing.
void AddRoutes(engine::Scene& scene, const Map& map, std::span<const std::string_view> noWays = {});

/// The object that the steps above fill.
engine::Object& MapObject(engine::Scene& scene);

/// What stands on a map: the stage, the player, the cars, the jobs. Components are created in the order it adds them.
using Furnish = std::function<void(engine::Scene& scene, const Map& map)>;

/// A map's whole scene: the land of the plan file in steps, each a share of the loading bar, and then `furnish`.
engine::SceneBuild BuildMap(engine::Scene& scene, std::string plan, Furnish furnish,
                            std::vector<std::string_view> noWays = {});

}  // namespace content::land
