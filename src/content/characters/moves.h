// How the figure moves: its clips, and the animator that CharCont drives.
#pragma once

#include <array>

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace content::characters {

/// The animator's triggers, for CharCont::SetAnimation.
inline constexpr std::array kDances{"Wave", "Disco", "Jig"};

/// For an object with a figure, a CharCont and Footprints. Seated, the figure has its hips at the object.
engine::Animator& AddMoves(engine::Object& root, float walkSpeed, float runSpeed);

}  // namespace content::characters
