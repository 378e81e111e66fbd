#pragma once

#include "engine/scene/scenes.h"

namespace content::rarezaz {

/// The bay beside the home yard where the trailer chosen in the market waits: lines on the gravel and a board.
void AddTrailerBay(engine::Scene& scene);

}  // namespace content::rarezaz
