#include "game/missions/mission_controller.h"

#include "engine/storage/preferences.h"

using namespace engine;

void KOV_MissionController::SetActiveMissionGO(std::string slot) {
  // The old mission goes first: as it ends it hides the arrow and withdraws its count, which may be the new one's by
  // then.
  for (const bool starting : {false, true}) {
    for (auto* missions : {&ControlConfig, &SideMissionConfig}) {
      for (MissionControlConfig& mission : *missions) {
        if ((mission.GorevSlot == slot) != starting) continue;
        if (starting && missions == &SideMissionConfig) LogError("{}", slot);
        mission.isActiveMission = starting;
        mission.GorevGO->SetActive(starting);
      }
    }
  }
  activeMissionName_ = std::move(slot);
}

void MissionLocker::LockControl() {
  if (!SaveSlot.empty()) Owner().SetActive(Preferences::GetInt(SaveSlot) == 0);
}
