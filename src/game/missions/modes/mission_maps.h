// The mission maps: short staged missions on maps of their own, chosen in the map menu by map and level, or the map
// opened for free driving.
#pragma once

#include <string>

#include "engine/scene/component.h"

/// One per mission map scene. The map menu sets the choice before it loads the map, and the choice outlives the load.
class MissonLevelSelector : public engine::Component {
 public:
  static constexpr int kUnset = -1;

  static int MapIndex;      ///< The chosen map; kUnset until the menu chooses one.
  static int MissionIndex;  ///< The chosen mission of that map; kUnset until chosen.
  static bool isFreeMode;   ///< Free driving on the map instead of a mission.

  /// The stored key of the chosen level, which holds 1 once it is passed: "LvlMis_<map>_<mission>".
  static std::string GetLevelName();
};
