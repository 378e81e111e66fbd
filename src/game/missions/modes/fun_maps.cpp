#include "game/missions/modes/fun_maps.h"

int FunGameManager::selected_mission_index = 0;
