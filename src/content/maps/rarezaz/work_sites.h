#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// The work machines at their places, with what they work on: the forklift and its pallets and the gantry over its
/// containers at the harbour, the harvester and its two fields at the farm, the loader and crane-arm trailers and
/// their logs at the sawmill, and the boat at the jetty. Also the triggers of the fields and of the boatyard.
void AddWorkSites(engine::Scene& scene);

}  // namespace content::rarezaz
