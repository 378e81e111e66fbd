#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

/// "KOV Garage": the player's cars in four bays, the one to drive picked among them, and the dealer's turntable.
engine::SceneBuild BuildGarage(engine::Scene& scene);

}  // namespace content::screens
