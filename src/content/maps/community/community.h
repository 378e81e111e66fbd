#pragma once

#include "engine/scene/scenes.h"

namespace content::community {

/// "KOV_Community Map": the online map, where the players of a room meet in a floodlit yard, each at a spawn point
/// with their own car, and drive out together on the trails around it.
engine::SceneBuild Build(engine::Scene& scene);

/// The templates that the room makes on every client: the players' characters and their cars.
void RegisterResources();

inline constexpr char kPlan[] = "maps/community.json";
inline constexpr char kPlayerTemplate[] = "OnlinePlayer";
inline constexpr int kSpawnPoints = 10;

}  // namespace content::community
