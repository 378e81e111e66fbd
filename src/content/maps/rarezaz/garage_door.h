#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// Before the home yard's garage: driven into, it opens the garage, which leads back here.
void AddGarageDoor(engine::Scene& scene);

}  // namespace content::rarezaz
