// The player on foot.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine
class CharCont;

namespace content::characters {

/// Makes `root` a character: its figure, moves, sounds, camera mount, emoji bubble and name label.
CharCont& BuildWalker(engine::Object& root, float waterLevel);
/// The same, as a template for a room.
CharCont& BuildOnlineWalker(engine::Object& root, float waterLevel);

/// The player's character in an offline scene, with its controls, and with the scene's camera behind it.
CharCont& AddPlayerOnFoot(engine::Scene& scene, engine::Pose pose, engine::Object& camera, float waterLevel);

}  // namespace content::characters
