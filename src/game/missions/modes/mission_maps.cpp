#include "game/missions/modes/mission_maps.h"

#include <fmt/format.h>

int MissonLevelSelector::MapIndex = MissonLevelSelector::kUnset;
int MissonLevelSelector::MissionIndex = MissonLevelSelector::kUnset;
bool MissonLevelSelector::isFreeMode = false;

std::string MissonLevelSelector::GetLevelName() { return fmt::format("LvlMis_{}_{}", MapIndex, MissionIndex); }
