#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

/// "KOV Tune Yard": three yards out in the country, the first free, where the selected car stands among the props
/// that the player has bought and set out.
engine::SceneBuild BuildTuneYard(engine::Scene& scene);

}  // namespace content::screens
