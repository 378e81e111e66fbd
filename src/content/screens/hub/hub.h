#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

/// The main menu: the workshop with the chosen car, the garage and showroom, and on a first visit the story.
engine::SceneBuild BuildHub(engine::Scene& scene);

}  // namespace content::screens
