#pragma once

namespace engine {
class Scene;
}
namespace Qz {
class CharacterInput;
}
class CharCont;

namespace content::characters {

/// The on-foot interface, and walking by keys. It keeps to the bottom third of the screen. A desktop gets a line of
/// key hints in place of the stick and the jump button.
Qz::CharacterInput& AddWalkControls(engine::Scene& scene, CharCont& character);

}  // namespace content::characters
