#pragma once

#include "engine/scene/scenes.h"

namespace content::rarezaz {

/// The open map: forest, coast and rail country, with everything that is played on it.
engine::SceneBuild Build(engine::Scene& scene);

}  // namespace content::rarezaz
