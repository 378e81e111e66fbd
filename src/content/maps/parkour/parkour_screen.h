#pragma once

namespace engine {
class Scene;
}
class ParkourMapUI;

namespace content::parkour {

/// The clock at the top of the screen and the result panel: the player's place and time, the score table against
/// the four rivals, the three lines of gold and the next button.
ParkourMapUI& AddParkourScreen(engine::Scene& scene);

}  // namespace content::parkour
