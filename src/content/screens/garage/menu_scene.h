#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

/// "KOV Main Menu": the workshop seen from its far corner, with the ways to the garage's bays and to its dealer.
engine::SceneBuild BuildMainMenu(engine::Scene& scene);

}  // namespace content::screens
