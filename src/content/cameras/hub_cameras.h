#pragma once

#include "engine/scene/scenes.h"

namespace engine {
class Camera;
}
class CarManager;
class MenuActiver;

namespace content::cameras {

/// Has `camera` orbit the browser's car under a finger anywhere off the interface, from a distance that suits the car.
/// The menu "Showroom" has a view of its own. The numbers are under "hub" in assets/cameras.json.
void AddHubCameras(engine::Scene& scene, engine::Camera& camera, CarManager& browser, MenuActiver& menus);

}  // namespace content::cameras
