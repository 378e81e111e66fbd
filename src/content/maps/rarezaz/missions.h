#pragma once

namespace engine {
class Scene;
}

namespace content::screens {
struct Stage;
}

namespace content::rarezaz {

/// The phone and the haul missions of assets/missions.json: their loader stations, drop-off points and building
/// sites, the cargo bed on the trailer "Trailer", and what the screen shows of them. After the trailer.
void AddMissions(engine::Scene& scene, const screens::Stage& stage);

}  // namespace content::rarezaz
