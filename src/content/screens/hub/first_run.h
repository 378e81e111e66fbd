#pragma once

#include "engine/scene/scenes.h"

namespace engine {
class Text;
}
class StartingUI;

namespace content::screens {

struct FirstRun {
  StartingUI& story;
  engine::Object& namePanel;
};

/// The story and the name panel, both hidden. `shownName` is kept up with the saved name.
FirstRun AddFirstRun(engine::Scene& scene, engine::Text& shownName);

}  // namespace content::screens
