#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// The three parkour courses, the four timed trails and the two flag trails of the valley: their start areas, which
/// the small map shows, their checkpoints and ramps, the finish gate, and the clock and panels on the screen.
void AddModeSites(engine::Scene& scene);

}  // namespace content::rarezaz
