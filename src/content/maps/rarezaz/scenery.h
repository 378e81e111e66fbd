#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

// The map without the game on it, in steps. Each adds to the scene's object "Map", which the first one makes.

/// Sun and sky, terrain, water, bounds and the marks of places.
void AddLand(engine::Scene& scene);
/// Trees, rocks, grass and flowers.
void AddNature(engine::Scene& scene);
/// Buildings and props, the railway and what lines the roads.
void AddSettlements(engine::Scene& scene);
/// The roads and tracks as one network, which the guidance arrow leads the player along.
void AddRoutes(engine::Scene& scene);

}  // namespace content::rarezaz
