// The race of the community map: the ready panel, the course out along the trail to the finish line, the race clock
// and the finish board.
#pragma once

#include "engine/scene/scenes.h"

class GameManager;
namespace content::land {
class Map;
}

namespace content::community {

/// Adds the race's room object, its screens and its course; the race waits for the host's local player.
void AddRace(engine::Scene& scene, const land::Map& map, GameManager& host);

}  // namespace content::community
