#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace content::screens {

/// What the map menus' tiles call: each hides the main menu and opens its chooser.
struct MapMenus {
  std::function<void()> openFunMaps;
  std::function<void()> openMissionMaps;
};

/// The map menus of the cars' menu, over `menu`, its main menu, on `screen`: the fun maps' chooser and each fun map's
/// stage panel, and the mission maps' panel. Coming back from a fun map reopens that map's stage panel.
MapMenus AddMapMenus(engine::Object& screen, engine::Object& menu);

}  // namespace content::screens
