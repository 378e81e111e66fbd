#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// Each mission's finished building, "<slot>Built", where its building site "<slot>Site" stands: the one or the other,
/// as the mission's slot says, changing the moment the delivery is made. Add it after the missions.
void AddFinishedBuildings(engine::Scene& scene);

}  // namespace content::rarezaz
