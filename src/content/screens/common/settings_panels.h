#pragma once

#include "content/kit/ui/widgets.h"
#include "engine/scene/scenes.h"

class Settings;

namespace content::screens {

/// A dialog with the graphics levels, and room for a row of buttons along the bottom of its body.
ui::DialogParts AddSettingsDialog(engine::Scene& scene, std::string name, std::string_view title, Settings& settings);
/// The left or right half of that row.
ui::Place SettingsAction(bool right);
/// Puts a button of that row across the body while the screen is upright: the right one at the bottom, the left one
/// above it.
engine::Button& StandsUpright(engine::Button& action, bool right);
/// The top right corner, for the button that opens it.
ui::Place SettingsCorner();

/// Where the pause panel's way out leads, and what its button says.
struct PauseExit {
  std::string_view scene;
  std::string_view label;
};
/// A map's pause button, which it returns, and the panel that leads on or out, to `exit`.
engine::Button& AddPause(engine::Scene& scene, Settings& settings, const PauseExit& exit);

}  // namespace content::screens
