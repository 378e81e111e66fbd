/*
 * Keeps the player's level and XP, moves the two XP bars and plays the level-up show. A grant
 * enters through GainXp, which stores it and starts RunBar; that routine moves the bars each frame
 * and calls LevelUp when the front bar is nearly full. LevelUp opens the panel, and from there
 * delayed calls type the slogan, fly the reward icon and close the panel. The steps of the show
 * share LevelTextKontrol, and those of the bar share isActivate and the two timers.
 */
#include "game/progression/level_system.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/saving/counters.h"
#include "game/foundation/ui/typewriter.h"

using namespace engine;
using OtherExtentions::RetriggerableDelay;

namespace {

// The level ends at 95 % of the front bar. With 100 XP needed, 96 are enough, and LevelUp then
// leaves -4 towards the next level.
constexpr float kLevelUpFill = 0.95f;
constexpr float kCreepDelaySeconds = 1.f;
constexpr float kCreepSeconds = 10.f;
constexpr float kPopupSeconds = 2.f;
constexpr float kPopupBlendSeconds = 0.3f;

}  // namespace

void LevelSystem::OnCreate() {
  instance = this;
  // A stored level outside 1..50 is pulled into range before the curve is computed from it.
  level = std::clamp(Preferences::GetInt(kLevelKey, 1), 1, kTopLevel);
  const float storedXp = Preferences::GetFloat(kXpKey);
  currentXp = std::isfinite(storedXp) ? storedXp : 0.f;
  nextLevelXp = CalculateNextLevelXp();
  ShowLevel();
  ShowXp(float(RoundToInt(currentXp)));
  SetBars(EarnedShare());
  GiftParentPosition = RewardIcon().LocalPosition();
}

int LevelSystem::CalculateNextLevelXp() const {
  return XpNeeded(level, additionMultiplier, powerMultiplier, divisionMultiplier);
}

// Sums in 64 bits, because the terms together can exceed an int. The division drops the remainder:
// with an addition of 0 each term is just i, so level 4 gives 1 + 2 + 3 + 4 = 10 and needs 2,
// while level 1 needs 0. EarnedShare guards against that 0.
int LevelSystem::XpNeeded(int level, float additionMultiplier, float powerMultiplier, float divisionMultiplier) {
  std::int64_t sum = 0;
  for (int i = 1; i <= level; ++i) {
    const float term = additionMultiplier * std::pow(powerMultiplier, float(i) / divisionMultiplier) + float(i);
    // An infinite or NaN term cannot be converted to an int, so the lowest int stands in for it.
    sum += std::isfinite(term) ? RoundToInt(std::floor(term)) : std::numeric_limits<int>::min();
  }
  return Saturated(sum) / 4;
}

float LevelSystem::GetFillAmount() const { return backXpBar->Fill(); }

void LevelSystem::GainXp(float xp) {
  // Each grant restarts the creep, so the front bar waits its full delay again.
  lerpTimer = delayTimer = 0.f;
  currentXp += xp;
  StoreXp();
  if (!is_funMap) ShowParticle();
  StartRoutine(RunBar());
  xpSound->Play();
  ShowPopup(xp);
}

Routine LevelSystem::RunBar() {
  for (isActivate = true; isActivate;) {
    StepBar();
    if (maxLevel == float(level)) {
      currentXp = float(nextLevelXp);
      // Must follow StepBar, which has just written the XP as numbers into the same text.
      XpText->SetValue("MAX");
      SetBars(1.f);
    } else if (!is_funMap && frontXpBar->Fill() >= kLevelUpFill) {
      LevelUp();
    }
    co_await NextFrame();
  }
}

// The back bar jumps to the earned share at once; the front bar follows after one second. Two
// seconds into the creep the pull is 0.2, so that frame closes 0.2 * 0.2 = 4 % of the gap. The
// routine stops when the front bar stands above the share, as it does after a level-up that leaves
// the XP below 0.
void LevelSystem::StepBar() {
  const float share = EarnedShare();
  if (frontXpBar->Fill() <= share) {
    delayTimer += Time::Delta();
    backXpBar->SetFill(share);
    if (delayTimer > kCreepDelaySeconds) {
      lerpTimer += Time::Delta();
      const float pull = lerpTimer / kCreepSeconds;
      frontXpBar->SetFill(Lerp(frontXpBar->Fill(), backXpBar->Fill(), pull * pull));
    }
  } else {
    isActivate = false;
    StoreXp();
  }
  // Clamped for show only: an XP of -4 reads as 0 here, but stays -4 in currentXp.
  ShowXp(Clamp(currentXp, 0.f, float(nextLevelXp)));
}

void LevelSystem::LevelUp() {
  // Opened before the level is raised, because the panel shows the level just completed.
  OpenLevelUpPanel();
  ++level;
  SetBars(0.f);
  // Takes off the old level's need, so it has to come before nextLevelXp is computed anew. 130 XP
  // of 100 leave 30.
  currentXp = float(RoundToInt(currentXp - float(nextLevelXp)));
  nextLevelXp = CalculateNextLevelXp();
  level = std::clamp(level, 0, kTopLevel);
  ShowXp(currentXp);
  ShowLevel();
  Preferences::SetInt(kLevelKey, level);
  Preferences::SetFloat(kXpKey, currentXp);
  Owner().Get<SoundSource>()->PlayOneShot(levelUpSound);
  levelledUp.Raise();
}

float LevelSystem::EarnedShare() const { return nextLevelXp > 0 ? currentXp / float(nextLevelXp) : 0.f; }

void LevelSystem::SetBars(float fill) {
  frontXpBar->SetFill(fill);
  backXpBar->SetFill(fill);
}

void LevelSystem::ShowLevel() { levelText->SetValue(fmt::format("{} R", level)); }

void LevelSystem::ShowXp(float xp) { XpText->SetValue(fmt::format("{}/{}", ToText(xp), nextLevelXp)); }

void LevelSystem::ShowParticle() {
  if (!XpParticle) return LogError("{} XpParticle is not assigned!", Owner().Name());
  XpParticle->SetActive(true);
  RetriggerableDelay(this, "HideParticle", kPopupSeconds, [this] { XpParticle->SetActive(false); });
}

void LevelSystem::ShowPopup(float xp) {
  gainedXp->SetActive(true);
  gainedXp->Get<ClipPlayer>()->CrossFade("XpGainTex", kPopupBlendSeconds);
  gainedXpText->SetValue(ToText(xp) + " xp");
  RetriggerableDelay(this, "XpTextInvisible", kPopupSeconds, [this] { gainedXp->SetActive(false); });
}

void LevelSystem::StoreXp() const {
  if (!is_funMap) Preferences::SetFloat(kXpKey, currentXp);
}

void LevelSystem::OpenLevelUpPanel() {
  constexpr float kSloganDelay = 1.5f;
  Object& panel = LevelUpPanel();
  panel.SetActive(true);
  panel.Child(0).Get<Text>()->SetValue(std::to_string(level));
  panel.Get<ClipPlayer>()->Play("LevelTextAnim");
  panel.Child(1).Get<Text>()->SetValue("");
  RewardIcon().SetActive(false);
  LevelTextKontrol = false;
  CallAfter("LevelTextAnimF", kSloganDelay, &LevelSystem::LevelTextAnimF);
}

// Runs twice in each show. The first call finds the flag clear, sets it and starts the slogan; the
// second, scheduled by TypeSlogan, finds it set and closes the panel.
void LevelSystem::LevelTextAnimF() {
  OtherExtentions::GetChilderen(Owner(), {3, 1, 1})->Get<Text>()->SetValue(std::to_string(level));
  const bool closing = std::exchange(LevelTextKontrol, true);
  Owner().Child(4).Child(2).SetActive(!closing);
  if (closing) {
    LevelUpPanel().SetActive(false);
    ShowLevel();
  } else {
    StartRoutine(TypeSlogan());
  }
}

Routine LevelSystem::TypeSlogan() {
  constexpr float kFlightDelay = 3.f, kCloseDelay = 4.5f;
  UI_Source->Play();
  co_await TypeOut(LevelUpPanel().Child(1).Get<Text>(), levelSonuYazi);
  // Both delays count from the end of the typing. The icon's flight starts at 3 seconds and takes
  // 1, so it is over before the panel closes at 4.5.
  CallAfter("LevelTextAnimF", kCloseDelay, &LevelSystem::LevelTextAnimF);
  CallAfter("LevelOdulAnimF", kFlightDelay, &LevelSystem::LevelOdulAnimF);
  // The last flight left the icon shrunken and moved, so its scale and starting place are restored
  // before it is shown.
  RewardIcon().SetLocalScale(Vec3{1.f});
  RewardIcon().SetLocalPosition(GiftParentPosition);
  RewardIcon().SetActive(true);
  UI_Source->Stop();
}

void LevelSystem::LevelOdulAnimF() {
  constexpr float kFlightSeconds = 1.f, kArrivalScale = 0.2f;
  Object& icon = RewardIcon();
  TweenScale(icon, Vec3{kArrivalScale}, kFlightSeconds);
  // Without a target the icon tweens to where it already is, so the step that hides it still
  // follows.
  TweenPosition(icon, Telefon ? Telefon->Position() : icon.Position(), kFlightSeconds)
      .Then(icon, &Object::SetActive, false);
}

void XpPoint::OnTriggerBegin(Collider& other) {
  if (!other.Owner().HasTag("body")) return;
  LevelSystem::instance->GainXp(gainedXp);
  Owner().SetActive(false);
}
