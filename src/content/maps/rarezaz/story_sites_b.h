// Emre Celik's jobs in Rarezaz: the fallen mast at the lookout, the car stuck in the ford and the scrapyard's board
// with its scrap at the old mill; and the notices at the loader stations and the sand pit.
#pragma once

namespace engine {
class Scene;
}
class KOV_MissionController;

namespace content::rarezaz {

/// After the missions of missions.json, whose roots "RaiseMast" and "StuckCarRescue" it fills.
void AddStorySitesB(engine::Scene& scene, KOV_MissionController& controller);

}  // namespace content::rarezaz
