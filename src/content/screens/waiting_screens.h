// The scenes that only lead to another.
#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

engine::SceneBuild BuildIntro(engine::Scene& scene);
engine::SceneBuild BuildLoadingScreen(engine::Scene& scene);

}  // namespace content::screens
