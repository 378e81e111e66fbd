// The race of the community map: the ready panel, the course out along the trail to the finish line, the race clock
// and the finish board.
#pragma once

#include "engine/scene/scenes.h"

class GameManager;
class MissionHelper_Arrow;
namespace content::land {
class Map;
}

namespace content::community {

/// Adds the race's room object, its screens and its course; the race waits for the host's local player. The arrow
/// points the racer to each arch in turn, then to the finish line.
void AddRace(engine::Scene& scene, const land::Map& map, GameManager& host, MissionHelper_Arrow& arrow);

}  // namespace content::community
