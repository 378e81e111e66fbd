// The places of Rarezaz where machines work: the stuck car in the bog and the anchors around it, the yard where a towed
// car is left, the bluff, the logs for a carry rope, the crane truck's scrapyard, the tipper's quarry, the sand pit
// with its dump trailer, and the spot where the trailer bought in the market appears.
#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

void AddTowingSites(engine::Scene& scene);

}  // namespace content::rarezaz
