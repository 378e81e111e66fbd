/*
 * Works out what claiming a mission pays and puts its rewards into words. MissionClaim::Of takes
 * the range from the two outcomes of GoldOf, and mission_pay::Line joins that range to the listed
 * rewards in one sentence.
 */
#include "game/missions/mission_config.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "game/foundation/number_helpers.h"

bool MissionConfig::IsDone() const { return engine::Preferences::GetInt(saveSlot) != 0; }

// Draw 0 doubles the gold and any other draw adds 500. A mission of 300 gold gives 600 or 800; at
// 500 the two are equal, and above that doubling gives more.
int MissionClaim::GoldOf(const MissionConfig& mission, int draw) {
  constexpr int kClaimBonus = 500;
  return draw == 0 ? 2 * mission.missionGold : mission.missionGold + kClaimBonus;
}

MissionClaim MissionClaim::Of(const MissionConfig& mission) {
  const int twice = GoldOf(mission, 0), bonus = GoldOf(mission, 1);
  return {std::min(twice, bonus), std::max(twice, bonus), mission.missionXp};
}

std::string MissionClaim::Text() const {
  std::string gold = MoneyText::Amount(leastGold);
  // Equal ends are written as one amount, not as a range.
  if (mostGold != leastGold) gold += " to " + MoneyText::Amount(mostGold);
  if (mostGold == 0) return MoneyText::Amount(engine::RoundToInt(xp)) + " XP";
  if (xp <= 0.f) return gold + " gold";
  return gold + " gold and " + MoneyText::Amount(engine::RoundToInt(xp)) + " XP";
}

namespace mission_pay {

std::string_view Words(ERewardType type, std::int64_t amount) {
  const bool one = amount == 1;
  switch (type) {
    case ERewardType::GOLD:
      return "gold";
    case ERewardType::TOKEN:
      return one ? "token" : "tokens";
    case ERewardType::GEAR:
      return "gear";
    case ERewardType::KIT:
      return one ? "repair kit" : "repair kits";
    case ERewardType::MYSTERYBOX:
      return one ? "mystery box" : "mystery boxes";
    case ERewardType::CHEST:
      return one ? "chest" : "chests";
    case ERewardType::GIFTBOX:
      return one ? "gift box" : "gift boxes";
  }
  // Reached only by a value outside the listed types.
  return "";
}

// Skipping repeated types matches MissionCanvas::RewardOf, which finds the first entry of a type,
// so the text promises no more than the panel pays.
std::string RewardsText(const MissionCanvasConfig& config) {
  std::vector<std::string> parts;
  std::vector<ERewardType> seen;
  for (const MissionReward& reward : config.MissionRewards) {
    // Only the first of a type is paid, and a type without a key pays nothing.
    if (std::ranges::find(seen, reward.RewardType) != seen.end() || balance::Of(reward.RewardType).key.empty())
      continue;
    seen.push_back(reward.RewardType);
    const auto amount = std::int64_t(reward.RewardCount);
    parts.push_back(MoneyText::Amount(amount) + " " + std::string(Words(reward.RewardType, amount)));
  }
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Testing for the first part before the last keeps a single reward free of "and". Three parts
    // read like "100 gold, 1 chest and 2 tokens".
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  }
  return text;
}

std::string Line(const MissionConfig& mission) {
  const std::string rewards = RewardsText(mission._canvasConfig);
  const MissionClaim claim = MissionClaim::Of(mission);
  const bool claims = claim.mostGold > 0 || claim.xp > 0.f;
  // Without listed rewards the claim is all there is to name, so "on claiming" is dropped; with
  // neither, the line is empty.
  if (rewards.empty()) return claims ? "Pays " + claim.Text() : "";
  return "Pays " + rewards + (claims ? ", then " + claim.Text() + " on claiming" : "");
}

}  // namespace mission_pay
