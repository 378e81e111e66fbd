#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// Three jumps in the dunes, each under an air-time gate `EagleGate0`..`EagleGate2`, and the trend event at the top of
/// the lookout's climb (`LookoutTrend`), and a paddock of rails by the dune track (`RampagePaddock`) whose long side,
/// from `RampageRunUp` to `RampageRunOut`, breaks in one streak. With the scene's slow motion, which the gates use.
void AddBadgeSites(engine::Scene& scene);

}  // namespace content::rarezaz
