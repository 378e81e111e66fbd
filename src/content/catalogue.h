#pragma once

#include <span>

namespace content {

/// Tells the running engine of every scene and named resource of the game.
void RegisterAll();

/// A map that is made from a plan in assets/, and the scene built from it.
struct PlannedMap {
  const char* scene;
  const char* plan;
  bool online = false;  ///< Played in a room: opened outside one, it goes back to the menu.
};
/// Every one, in the order their scenes are registered: after the hub's, which keep their build indices.
std::span<const PlannedMap> PlannedMaps();

/// The scene the game starts in.
inline constexpr const char* kFirstScene = "Intro";

}  // namespace content
