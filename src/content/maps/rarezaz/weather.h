// The hours of Rarezaz, the storm that hangs over its bog, the ripples of the bog's pond and the drift of the sea.
#pragma once

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace content::rarezaz {

/// A clock over the map's sun and grading, and a sky that turns slowly.
void AddDayAndNight(engine::Scene& scene);
/// Rain and thunder over the bog, turned with the view of `camera`, and ripples behind the player's wheels on its pond.
void AddBogWeather(engine::Scene& scene, const engine::Camera& camera);
/// The sea's waves drift on.
void AddSeaDrift(engine::Scene& scene);

}  // namespace content::rarezaz
