#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

/// Passes a key, mouse, touch, gamepad or sensor event on to the InputFeed. Other events are ignored.
/// `pixelsPerPoint` converts the window's units to the screen's.
void FeedInput(const SDL_Event& event, float pixelsPerPoint);

/// The key that the system calls so, such as "W", "Space" or "Left Shift".
std::optional<Key> KeyNamed(const std::string& name);
/// The other way: a name that KeyNamed knows, or "key N" for the mouse's and the gamepad's buttons.
std::string NameOf(Key key);

}  // namespace engine
