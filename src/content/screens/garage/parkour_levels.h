#pragma once

#include <functional>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::screens {

/// The parkour level list, on a screen of its own over the cars' menu, hidden: a grid of the eight levels with their
/// numbers and locks, the chosen level's stored result, and the button that plays it on the parkour map. Returns what
/// opens it in place of the menu, which its close button brings back.
std::function<void()> AddParkourLevels(engine::Scene& scene, engine::Object& menu);

}  // namespace content::screens
