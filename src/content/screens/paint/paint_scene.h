#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

/// "KOV Custom Paint": the selected car alone on the workshop's stand, its three views, its paint and decal editor,
/// its part, wheel and flag shops, and the way back to the hub.
engine::SceneBuild BuildPaintScene(engine::Scene& scene);

}  // namespace content::screens
