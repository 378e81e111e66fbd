#pragma once

#include "engine/scene/scenes.h"

namespace engine {
class Camera;
}
class MenuActiver;

namespace content::cameras {

/// Has `camera` orbit the car at `centre`, which faces +z, under a finger anywhere off the interface. The menu
/// "Showroom" has a view of its own. The numbers are under "hub" in assets/cameras.json.
void AddHubCameras(engine::Scene& scene, engine::Camera& camera, engine::Vec3 centre, MenuActiver& menus);

}  // namespace content::cameras
