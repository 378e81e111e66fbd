#pragma once

#include "engine/scene/scenes.h"

namespace engine {
class Camera;
}
class CarManager;

namespace content::screens {

/// Points the main camera at the browser's stand.
void AddHubCameras(engine::Scene& scene, engine::Camera& camera, CarManager& browser);

}  // namespace content::screens
