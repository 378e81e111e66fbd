/*
 * Gives a save its starting values. Each step first claims a key in the save, so it takes effect
 * once however often it is called.
 */
#include "game/foundation/flow/first_run.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "game/foundation/saving/counters.h"
#include "game/progression/balances.h"

using namespace engine;

namespace first_run {
namespace {

constexpr int kStartGold = 12000;

bool CreateSave() {
  // Both set-ups share this claim, so the later one gets false and adds nothing.
  if (!SaveExtentions::ClaimOnce(kSaveCreatedKey)) return false;
  Preferences::SetInt("Music1", 1);
  Preferences::SetString("MusicHangileri", "1");
  return true;
}

}  // namespace

void SetUpFromHub() {
  if (CreateSave()) balance::kGold.Set(kStartGold);
}

void SetUpFromLoadingScreen() {
  if (CreateSave()) Preferences::SetString(kUserNameKey, fmt::format("User{}", Dice().Range(1000000, 9999999)));
}

void FixGoldOnce() {
  constexpr std::int64_t kTakenBack = 100000, kLeast = 500, kMost = 999999999, kAmends = 5000;
  if (!SaveExtentions::ClaimOnce("SaveFix1")) return;
  // 250000 becomes 155000. A balance of 12000 would fall below zero, so it is raised to 500 and
  // ends at 5500.
  balance::kGold.Set(int(std::clamp(balance::kGold.Get() - kTakenBack, kLeast, kMost) + kAmends));
}

}  // namespace first_run
