// The vehicles' place in the game: their resources, and what a scene needs for them.
#pragma once

#include "engine/scene/scenes.h"

namespace Qz {
class GameController;
}

namespace content::vehicles {

/// The framework's settings, the roster's templates, and which layers vehicles touch.
void RegisterResources();

/// Makes the scene an open map: it gets the register of grounds, and the selected car appears at `start`.
Qz::GameController& AddGameController(engine::Scene& scene, engine::Object& start);

}  // namespace content::vehicles
