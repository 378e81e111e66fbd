#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// Beside the big map: how much of Rarezaz is done, with the gifts it brings, and how many of its cards are found.
/// Add it after the map.
void AddProgressPanel(engine::Scene& scene);

}  // namespace content::rarezaz
