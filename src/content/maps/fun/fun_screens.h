// What a fun map shows over the drive: the countdown at the top, and the result and game-over panels.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}
class FunGameManager;

namespace content::fun {

/// The screen of the stages, with its manager, whose stages the caller adds. `mapName` is shown on the result.
FunGameManager& AddFunScreen(engine::Scene& scene, std::string_view mapName);

}  // namespace content::fun
