/*
 * Fills the profile view from saved values each time its object is enabled. The level is loaded
 * first because the bar's fill is computed from it, then badges and plush toys are matched to keys
 * by child index.
 */
#include "game/progression/profile.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/level_system.h"
#include "game/progression/question_cards.h"

using namespace engine;

namespace {

/// By the child of `Bedges` that shows it.
constexpr std::string_view kBadgeKeys[] = {"SonicBedge", "RampageBedge", "LikeAnEagleBedgeEarned"};

}  // namespace

// Uses the member level, so Refresh must load it before calling this. With 300 XP needed, 75 XP
// gives 0.25.
float KOV_CharacterCustom::Fill(float xp) const {
  const int needed = LevelSystem::XpNeeded(level, additionMultiplier, powerMultiplier, divisionMultiplier);
  return needed > 0 ? xp / float(needed) : 0.f;
}

void KOV_CharacterCustom::Refresh() {
  level = Preferences::GetInt(LevelSystem::kLevelKey, 1);
  if (xpSlider) xpSlider->SetFill(Fill(Preferences::GetFloat(LevelSystem::kXpKey, 0.f)));
  if (LvlTxt) LvlTxt->SetValue(fmt::format("LV. {}", level));
  // Stops at the shorter of the keys and the children, so a shelf with fewer children is not
  // overrun.
  for (int i = 0; Bedges && i < std::min(int(std::size(kBadgeKeys)), Bedges->ChildCount()); ++i) {
    if (Preferences::GetInt(kBadgeKeys[i]) == 1) Bedges->Child(i).SetActive(true);
  }
  if (!pelusData || !Pelus) return;
  for (int i = 0; i < std::min(int(pelusData->data.size()), Pelus->ChildCount()); ++i) {
    if (Preferences::GetInt(pelusData->data[i].Name) == 1) Pelus->Child(i).Child(1).SetActive(false);
  }
}
