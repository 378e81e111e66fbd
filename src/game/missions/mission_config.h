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

/// What finishes a step of a job, as the game stands when the start panel opens.
enum class StepEnd {
  kNone,       ///< Nothing in the game tells: it is never shown done.
  kHitched,    ///< The player's car tows the job's bed trailer.
  kLoaded,     ///< The job's bed holds cargo that the drop-off point still takes.
  kDelivered,  ///< The drop-off point's counters are met.
  kReached,    ///< The place where the job's work is done has been reached.
  kTied,       ///< The winch's rope holds the job's load.
  kCut,        ///< The harvester has made as many bales of the job's crop as are still to be delivered.
};

/// What the start panel and the passed panel show.
struct MissionCanvasConfig {
  engine::SpritePtr _characterSpite, _characterPassedSpite;  ///< The two portraits.
  int progressionType = 0;                                   ///< Which of the map's two counters it raises.
  std::vector<std::string> introuctions;
  std::vector<StepEnd> stepEnds;  ///< What finishes each introduction line; missing ones are kNone.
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

/// What closing the passed panel pays: the mission's XP, and gold drawn when it is passed, twice `missionGold` or
/// `missionGold` and 500.
struct MissionClaim {
  int leastGold = 0, mostGold = 0;
  float xp = 0.f;

  static MissionClaim Of(const MissionConfig& mission);
  /// The gold of one draw: 0 for twice `missionGold`, 1 for `missionGold` and 500.
  static int GoldOf(const MissionConfig& mission, int draw);
  /// "1.000 gold and 30 XP", or "1.400 to 1.800 gold and 60 XP" while the draw is still to come.
  std::string Text() const;
};

/// The words for what a mission pays, the same on the phone, the start panel and the passed panel.
namespace mission_pay {

/// The rewards that the passed panel pays, each type once: "500 gold and 2 tokens".
std::string RewardsText(const MissionCanvasConfig& config);
/// The whole pay in one line: "Pays 500 gold and 2 tokens, and 1.000 gold and 30 XP on claiming".
std::string Line(const MissionConfig& mission);
/// The words of a reward type for an amount: "gold", "tokens", "repair kit".
std::string_view Words(ERewardType type, std::int64_t amount);

}  // namespace mission_pay
