#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// The home garage's second roller door: driven into, it rolls up, the car noses in under a fixed camera, and the
/// customiser opens; leaving it leads back here.
void AddCustomiserDoor(engine::Scene& scene);

}  // namespace content::rarezaz
