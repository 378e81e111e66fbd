#include "game/missions/mission_config.h"

#include "engine/storage/preferences.h"

bool MissionConfig::IsDone() const { return engine::Preferences::GetInt(saveSlot) != 0; }
