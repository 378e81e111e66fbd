/*
 * Empties the scene events in one call, then resets by hand three statics that are not events.
 */
#include "game/foundation/common.h"

void Common::ClearAllBindings() {
  SceneEvents::ClearAll();
  GetActiveMission = nullptr;
  activeCrane = nullptr;
  LoadTrailerType = QuestType::None;
}
