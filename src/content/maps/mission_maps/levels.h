// The five maps of the mission maps and their missions, built from the table of levels: reach a place, drive a track
// of gates, or drag blocks by rope onto their marks on a building pad.
#pragma once

namespace engine {
class Scene;
}
namespace content::land {
class Map;
}
class MissonLevelSelector;
class PassedFailedManager;

namespace content::mission_maps {

struct MissionHud;

/// The one gate that the tracks move from point to point, parked out of sight.
void AddCheckpoint(engine::Scene& scene);
/// Every map's mission root, free-driving banner and start, given to the selector; every mission's result bound to
/// the panels.
void AddMaps(engine::Scene& scene, const land::Map& map, MissonLevelSelector& selector, PassedFailedManager& results,
             const MissionHud& hud);

}  // namespace content::mission_maps
