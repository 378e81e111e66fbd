#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// Upright, the panel stands at the bottom of the screen, below the big map, this tall in units.
inline constexpr float kUprightProgressHeight = 230.f;

/// Beside the big map: how much of Rarezaz is done, with the gifts it brings, and how many of its cards are found.
/// Add it after the map.
void AddProgressPanel(engine::Scene& scene);

}  // namespace content::rarezaz
