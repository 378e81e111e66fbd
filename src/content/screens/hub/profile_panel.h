#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::screens {

/// The button "OpenProfile" under the player's name, and the profile it opens: level, XP, badges and plush toys.
void AddProfilePanel(engine::Scene& scene, engine::Object& mainMenu);

}  // namespace content::screens
