/*
 * Turns driving events into badge popups and keeps earned badges as ints in the preferences.
 * Entering the player's car starts a routine that reads its speed frame by frame; fences, gates
 * and trend events arrive through Common::OnBedgeTriggered with a kind, and BedgeTriggered passes
 * them to the handler for it. The handlers share their streak counters, so a running Rampage or
 * LikeAnEagle streak holds Sonic triggers back, and delayed resets clear the counters and hide the
 * popups. ScoreTable reads the same keys for its icons, and slows time and pauses sound while it
 * is on show.
 */
#include "game/progression/badges.h"

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/time_scaler.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/world/world_tags.h"

using namespace engine;

namespace {

constexpr float kSonicGrowSeconds = 4.f, kSonicGrowScale = 1.1f;
constexpr int kRampageShownAfter = 2, kRampageEarnedAfter = 6;
constexpr float kRampageStreakSeconds = 4.f, kSonicStreakSeconds = 2.f;
constexpr float kEagleSlowSeconds = 1.f, kEagleShownSeconds = 3.f, kTrendShownSeconds = 6.f;
constexpr int kSlowGates = 2;  // The gates of a scene that slow time; the next one uses the scene's air time up.

bool Earned(std::string_view key) { return Preferences::GetInt(key) == 1; }

// Joins the two without a separator: a scene named Town uses "TownflyCount".
std::string FlyCountKey() { return Scenes::Active().Name() + std::string(bedge_key::kFlyCount); }

void SetText(Text* text, std::string_view value) {
  if (text) text->SetValue(value);
}

/// The badge's popup hidden with its earned popup.
void Hide(Object* popup, Object* earned) {
  OtherExtentions::SetActive(popup, false);
  OtherExtentions::SetActive(earned, false);
}

// The collider that was hit may sit on a part of the car, so after the object itself the search
// goes up through its parents.
Qz::CarController* CarAbove(Object& object) {
  if (const Ref<Qz::CarController> own = object.Get<Qz::CarController>()) return own;
  return TransformExtensions::GetTopmostParentComponent<Qz::CarController>(object);
}

Qz::CarController* PlayerCar() {
  const Ref<Qz::GameController> game = Qz::GameController::Instance;
  return game ? &*game->PlayerCar1 : nullptr;
}

}  // namespace

void BedgeManager::OnCreate() {
  Common::OnArabaEnterExit.Bind(this, &BedgeManager::ArabaEnterExit);
  Common::OnBedgeTriggered.Bind(this, &BedgeManager::BedgeTriggered);
  // The flags mirror the save, so a badge kept from an earlier session is not earned again by the
  // speed watch or a fence streak.
  SonicBedgeEarned = Earned(bedge_key::kSonic);
  RampageBedgeEarned = Earned(bedge_key::kRampage);
  LikeAnEagleBedgeEarned = Earned(bedge_key::kLikeAnEagle);
}

void BedgeManager::ArabaEnterExit(Qz::CarController* car) {
  if (!car || car != PlayerCar()) return;
  Car = car;
  StartRoutine(WatchSpeed());
}

Routine BedgeManager::WatchSpeed() {
  OtherExtentions::SetActive(Sonic.Get(), false);
  for (;;) {
    // The first fence sets RampageUpdating, which ends this routine when it next resumes and takes
    // the speed popup away.
    if (!Car || RampageUpdating) {
      OtherExtentions::SetActive(Sonic.Get(), false);
      co_return;
    }
    SonicIsUpdating = true;
    const int kmh = RoundToInt(Car->SpeedInHour());
    // Here the counter holds the speed in km/h, while SonicTriggered adds 1 per trigger to the
    // same field.
    _sonicTime = float(kmh);
    ShowSonicSpeed(kmh);
    // Strictly above 50 on the rounded speed: 50.4 rounds to 50 and earns nothing, 51 earns the
    // badge.
    if (_sonicTime > kSonicEarnedFrom && !SonicBedgeEarned) {
      SonicBedgeEarned = true;
      Earn(bedge_key::kSonic, Bedge1.Get());
      // The end of the growth calls ResetSonicTime, which puts the scale back to 1 and hides the
      // badge popup.
      if (Sonic) TweenScale(*Sonic, Vec3{kSonicGrowScale}, kSonicGrowSeconds).Then(this, &BedgeManager::ResetSonicTime);
    }
    co_await NextFrame();
  }
}

void BedgeManager::ShowSonicSpeed(int kmh) {
  const bool fast = float(kmh) > kSonicShownFrom;
  OtherExtentions::SetActive(Sonic.Get(), fast);
  if (fast) SetText(_sonicText.Get(), std::to_string(kmh));
}

void BedgeManager::Earn(std::string_view key, Object* popup) {
  Preferences::SetInt(key, 1);
  OtherExtentions::SetActive(popup, true);
  PlayBadgeSound();
}

void BedgeManager::PlayBadgeSound() {
  if (Common::OnPlayUIInteractSound.HasHandler()) Common::OnPlayUIInteractSound.Raise(interact_sound::kBadge);
}

void BedgeManager::BedgeTriggered(int kind) {
  switch (BedgeType(kind)) {
    case BedgeType::Rampage:
      return RampageTriggered();
    case BedgeType::Sonic:
      return SonicTriggered();
    case BedgeType::LikeAnEagle:
      return LikeAnEagleTriggered();
    case BedgeType::TrendMaster:
      return TrendMasterTriggered();
  }
}

// Counts one fence of the streak. Fences 1 and 2 stay silent, the third brings up the popup with a
// tenth of the count as its multiplier, 0.3, and the seventh earns the badge if it is not yet
// kept.
void BedgeManager::RampageTriggered() {
  SonicIsUpdating = false;
  RampageUpdating = true;
  ++_rampageTime;
  if (_rampageTime > kRampageShownAfter) {
    OtherExtentions::SetActive(Rampage.Get(), true);
    if (rampageAnim) rampageAnim->CrossFade(fmt::format("BedgeTriggered{}", Dice().Range(0, 2)), 0.1f);
    SetText(_text.Get(), fmt::format("{}x", ToText(float(_rampageTime) * 0.1f)));
    if (_rampageTime > kRampageEarnedAfter && !RampageBedgeEarned) {
      RampageBedgeEarned = true;
      return Earn(bedge_key::kRampage, Bedge.Get());
    }
  }
  // Asked for again under the same name as the streak goes on; once 4 s pass without a new fence,
  // the count returns to 0.
  OtherExtentions::RetriggerableDelay(this, "ResetRampageTime", kRampageStreakSeconds, &BedgeManager::ResetRampageTime);
}

void BedgeManager::SonicTriggered() {
  constexpr float kSonicTriggerEarnedFrom = 120.f;
  // Both values stay above 0 until their own resets run, so Sonic triggers are ignored until those
  // streaks are over.
  if (_rampageTime > 0 || _likeAnEagleTime > 0.f) return;
  if (_sonicTime > kSonicTriggerEarnedFrom && !Earned(bedge_key::kSonic)) {
    SonicBedgeEarned = true;
    Earn(bedge_key::kSonic, Bedge1.Get());
  }
  // The text shows hundredths: a counter at 50 becomes 51 and gives a multiplier of 0.51.
  _sonicTime += 1.f;
  // The clip starts when the popup appears, not on further triggers while it is up.
  if (Sonic && !Sonic->IsActiveSelf()) {
    Sonic->SetActive(true);
    if (sonicAnim) sonicAnim->CrossFade("BedgeSonicTriggered0", 0.1f);
  }
  SetText(_sonicText.Get(), fmt::format("{}x", ToText(_sonicTime * 0.01f)));
  OtherExtentions::RetriggerableDelay(this, "ResetSonicTime", kSonicStreakSeconds, &BedgeManager::ResetSonicTime);
}

// The badge is kept at the first gate ever flown, before the scene's limit is tested. After that
// FlyCount goes from 0 to 1 (shows 1/2) and from 1 to 2 (shows 2/2), both with slow motion, and
// then from 2 to 3, which saves the scene's key. Later gates, and gates on later visits to that
// scene, stop at the limit.
void BedgeManager::LikeAnEagleTriggered() {
  if (!LikeAnEagleBedgeEarned) {
    LikeAnEagleBedgeEarned = true;
    Preferences::SetInt(bedge_key::kLikeAnEagle, 1);
    if (Common::OnLikeAnEagleChallenge.HasHandler()) Common::OnLikeAnEagleChallenge.Raise(0);
  }
  if (FlyCount > kSlowGates || Preferences::GetInt(FlyCountKey()) != 0) return;
  OtherExtentions::SetActive(LikeAnEagle.Get(), true);
  OtherExtentions::RetriggerableDelay(this, "ResetLikeAnEagleTime", kEagleShownSeconds,
                                      &BedgeManager::ResetLikeAnEagleTime);
  if (FlyCount >= kSlowGates) {
    // The third gate: the scene's air time is used up. The side table reads the key on its own signal.
    ++FlyCount;
    Preferences::SetInt(FlyCountKey(), 1);
    if (Common::OnSetFlyCount.HasHandler()) Common::OnSetFlyCount.Raise();
    return PlayBadgeSound();
  }
  ++FlyCount;
  // Stays above 0 until the delayed reset, which blocks SonicTriggered for that time.
  _likeAnEagleTime = float(FlyCount);
  if (KOV_TimeScaler::Instance) KOV_TimeScaler::Instance->SetTimeScaleWithSeconds(kEagleSlowSeconds);
  if (Common::OnSetFlyCount.HasHandler()) Common::OnSetFlyCount.Raise();
  SetText(_likeAnEagleText.Get(), fmt::format("{}/{}", FlyCount, kSlowGates));
  if (likeAnEagleAnim) likeAnEagleAnim->CrossFade("BedgeTriggered0", 0.1f);
  // The other two streaks start over and their popups go, so they do not overlap the LikeAnEagle
  // one.
  ResetRampageTime();
  ResetSonicTime();
}

void BedgeManager::TrendMasterTriggered() {
  // Tested in the save itself, so the badge and its challenge signal come once per save, not once
  // per scene.
  if (Earned(bedge_key::kTrendMaster)) return;
  Earn(bedge_key::kTrendMaster, Bedge3.Get());
  OtherExtentions::SetActive(TrendMaster1.Get(), true);
  OtherExtentions::RetriggerableDelay(this, "ResetTrendMasterTime", kTrendShownSeconds,
                                      &BedgeManager::ResetTrendMasterTime);
  if (Common::OnTrendSetterChallenge.HasHandler()) Common::OnTrendSetterChallenge.Raise(0);
}

void BedgeManager::ResetRampageTime() {
  _rampageTime = 0;
  Hide(Rampage.Get(), Bedge.Get());
}

void BedgeManager::ResetSonicTime() {
  _sonicTime = 0.f;
  if (Sonic) Sonic->SetLocalScale(Vec3{1.f});
  Hide(Sonic.Get(), Bedge1.Get());
}

void BedgeManager::ResetLikeAnEagleTime() {
  _likeAnEagleTime = 0.f;
  Hide(LikeAnEagle.Get(), Bedge2.Get());
}

void BedgeManager::ResetTrendMasterTime() { Hide(TrendMaster1.Get(), Bedge3.Get()); }

void LikeAnEagleTrigger::OnTriggerBegin(Collider& other) {
  if (!other.Owner().HasTag(world_tag::kPlayer)) return;
  Qz::CarController* car = CarAbove(other.Owner());
  if (!car || car != PlayerCar()) return;
  if (Common::OnBedgeTriggered.HasHandler()) Common::OnBedgeTriggered.Raise(int(BedgeType::LikeAnEagle));
  // Hidden once the player's car has been counted, so that its other colliders do not count as
  // another gate. Other cars return earlier and leave the gate in place.
  Owner().SetActive(false);
}

void TrendSetterTrigger::OnTrendTriggered() {
  if (Common::OnBedgeTriggered.HasHandler()) Common::OnBedgeTriggered.Raise(int(BedgeType::TrendMaster));
}

namespace {

constexpr float kBackgroundFrom = -765.f, kBackgroundTo = 765.f;
constexpr float kBackgroundRate = 500.f;    // Units per second of the unslowed physics step, as in slow motion.
constexpr float kUnslowedStep = 0.04f;      // The physics step that the slow motion counts from.
constexpr float kFrameStepSeconds = 0.25f;  // Real seconds per row of the running frame.
const Colour kFollowed{1, 0, 0, 1}, kUnfollowed{0, 1, 0, 1};
constexpr int kFollowButton = 4;

std::string FollowKey(int row) { return fmt::format("Follow{}", row); }

}  // namespace

void ScoreTable::FollowF(int row) {
  Preferences::SetInt(FollowKey(row), Preferences::GetInt(FollowKey(row)) != 0 ? 0 : 1);
  ShowFollows();
}

// Repaints the rows from the save, so the buttons match it when the table opens and after a press.
// Label and colour tell what the next press does: a followed row is red and offers Unfollow.
void ScoreTable::ShowFollows() {
  if (!Content) return;
  for (int row = 0; row < Content->ChildCount(); ++row) {
    Object& button = Content->Child(row).Child(kFollowButton);
    const bool followed = Preferences::GetInt(FollowKey(row)) != 0;
    if (const Ref<Image> face = button.Get<Image>()) face->colour = followed ? kFollowed : kUnfollowed;
    if (const Ref<Object> label = button.FindBelow("Label"))
      if (const Ref<Text> text = label->Get<Text>()) text->SetValue(followed ? "Unfollow" : "Follow");
  }
}

void ScoreTable::ShowBedges() {
  SetText(MyName.Get(), Preferences::GetString("UserName"));
  if (!Bedges) return;
  const std::string_view keys[] = {bedge_key::kSonic, bedge_key::kRampage, bedge_key::kLikeAnEagle};
  // Stops at the shorter of the two lists, so a table with fewer icons is not read past its end.
  // The keys must stay in the order of the icons.
  for (int icon = 0; icon < int(std::size(keys)) && icon < Bedges->ChildCount(); ++icon)
    Bedges->Child(icon).SetActive(Earned(keys[icon]));
}

void ScoreTable::OnEnabled() {
  ShowFollows();
  ShowBedges();
  if (KOV_TimeScaler::Instance) KOV_TimeScaler::Instance->ManualSetTimeScale();
  // Read before the pause, since Settle puts this state back; read afterwards it would be true and
  // the sound would stay off.
  wasPaused_ = Audio::IsPaused();
  Audio::SetPaused(true);
  slowed_ = true;
  StartRoutine(Reveal());
}

void ScoreTable::OnDisabled() {
  // Hidden early, by its close button or a scene change, it gives time and sound back all the same.
  if (slowed_) Settle();
}

void ScoreTable::Settle() {
  // Reveal settles and then hides the object, which leads to OnDisabled; with the flag already
  // false, time and sound are not given back twice.
  slowed_ = false;
  Audio::SetPaused(wasPaused_);
  if (KOV_TimeScaler::Instance) KOV_TimeScaler::Instance->ManualResetTimeScale();
}

Routine ScoreTable::Reveal() {
  float y = kBackgroundFrom;
  int row = 0;
  float frameClock = 0.f;
  if (BG) TransformExtensions::SetAnchoredY(*BG, y);
  // Goes on until both the slide and the running frame are done. The slide covers 1530 units at
  // 500 * 0.04 = 20 per rendered frame, so 77 of them; the running frame takes 9 steps of 0.25 s,
  // about 2.25 s.
  while (y < kBackgroundTo || row < kLastRow) {
    y = MoveTowards(y, kBackgroundTo, kBackgroundRate * kUnslowedStep);
    if (BG) TransformExtensions::SetAnchoredY(*BG, y);
    // Real time, because the table has slowed the scaled clock.
    frameClock += Time::RealDelta();
    if (frameClock >= kFrameStepSeconds && row < kLastRow) {
      // Keeps the remainder: a clock at 0.3 s leaves 0.05 s towards the next row, so the pace
      // holds over uneven frames.
      frameClock -= kFrameStepSeconds;
      ++row;
      // The row number advances even when there is no such child to move to, so a short table
      // still lets the loop end.
      if (Cerceve && Content && row < Content->ChildCount()) {
        Cerceve->SetParent(&Content->Child(row), Keep::kLocalPose);
        Cerceve->SetLocalPosition({});
      }
    }
    co_await NextFrame();
  }
  co_await RealSeconds(shownFor);
  Settle();
  Owner().SetActive(false);
}
