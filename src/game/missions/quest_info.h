#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/missions/quest_type.h"

namespace engine {
class Text;
}

/// What a drop-off point asks for.
struct KOV_QuestInfo {
  struct RequiredElement {
    QuestType type = QuestType::None;
    int required = 0;
    int currentStack = 0;            ///< Delivered so far.
    engine::Ref<engine::Text> text;  ///< Shows the two. Optional.

    bool IsShort() const { return currentStack < required; }
  };

  std::string saveSlot;  ///< Of its mission; without one nothing is counted.
  std::vector<RequiredElement> Requirements;
};

/// As every counter of the missions reads: "15/5" is 5 delivered of 15.
inline std::string DeliveryCounter(int required, int delivered) {
  return std::to_string(required) + "/" + std::to_string(delivered);
}
