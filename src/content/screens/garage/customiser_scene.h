#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

/// "KOV Customisation": the selected car on the workshop's stand, with its part shops, its wheels and tuning, and its
/// stickers.
engine::SceneBuild BuildCustomiser(engine::Scene& scene);

}  // namespace content::screens
