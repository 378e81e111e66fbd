// The records that describe a mission.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/progression/balances.h"

struct MissionReward {
  ERewardType RewardType = ERewardType::GOLD;
  float RewardCount = 0.f;  ///< Paid as a whole number.
};

/// What the start panel and the passed panel show.
struct MissionCanvasConfig {
  engine::SpritePtr _characterSpite, _characterPassedSpite;  ///< The two portraits.
  int progressionType = 0;                                   ///< Which of the map's two counters it raises.
  std::vector<std::string> introuctions;
  std::string passedIntrouction;
  std::vector<MissionReward> MissionRewards;  ///< Of each type only the first counts.
};

struct MissionConfig {
  /// Its key in the save, 1 once it is done. It also names its objects and begins the keys of its delivered counts.
  std::string saveSlot;
  std::string description;
  float missionXp = 0.f;
  int missionGold = 0;                     ///< The claim pays twice this, or this and 500.
  std::vector<std::string> delivredItems;  ///< The rows of its checklist: names of cargo types.
  bool ignoreRequirements = false;
  std::vector<std::string> Requirements;  ///< The save slots of the missions that come first.
  MissionCanvasConfig _canvasConfig;
  bool locked = false;  ///< Kept by the phone.

  bool IsDone() const;
};
