// The developer's screen of the XP curve, and the line of developer tools that the settings show in developer mode.
#pragma once

#include "engine/scene/scenes.h"

namespace engine {
class Button;
}

namespace content::screens {

engine::SceneBuild BuildXpCurve(engine::Scene& scene);

/// On the settings dialog's card, beside its title: hidden but in developer mode, which is looked up each time the
/// settings are opened by `opener`.
void AddDeveloperTools(engine::Object& card, engine::Button& opener);

}  // namespace content::screens
