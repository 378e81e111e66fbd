// What the screen shows on the mission maps: the mission's title and the hint of its stage, the banner of free
// driving, and the two result panels.
#pragma once

#include <string_view>

namespace engine {
class Object;
class Scene;
class Text;
}  // namespace engine
class MissonLevelSelector;
class PassedFailedManager;

namespace content::mission_maps {

struct MissionHud {
  engine::Object& root;  ///< Hidden until a mission starts.
  engine::Text& title;
  engine::Text& hint;
};

/// At the top of the screen, below the arrow's mark, with a button back to the cars' menu.
MissionHud AddMissionHud(engine::Scene& scene);
/// A hidden banner that names the map, with the same button back.
engine::Object& AddFreeDriveBanner(engine::Scene& scene, int map, std::string_view name);
/// "Passed", with its tick, the reward, the next mission and the way back; "Failed", with a retry and the way back.
PassedFailedManager& AddResultPanels(engine::Scene& scene, MissonLevelSelector& selector);

}  // namespace content::mission_maps
