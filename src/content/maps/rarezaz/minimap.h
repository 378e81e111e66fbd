#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::rarezaz {

/// The map of the valley: a camera high over the player drawing into a tile at the top right of the screen, which a
/// tap opens large, to drag, pinch and set a waypoint on; the icons that only that camera sees.
void AddMiniMap(engine::Scene& scene);

}  // namespace content::rarezaz
