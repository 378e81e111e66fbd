#pragma once

namespace content {

/// Tells the running engine of every scene and named resource of the game.
void RegisterAll();

/// The scene the game starts in.
inline constexpr const char* kFirstScene = "Intro";

}  // namespace content
