// The fun maps: stages of points to drive through in order, some against a countdown, chosen in the map menu.
#pragma once

#include "engine/scene/component.h"

/// One per fun map. The map menu chooses the stage before it loads the map, and the choice outlives the load.
class FunGameManager : public engine::Component {
 public:
  static int selected_mission_index;  ///< The stage to play.
};
