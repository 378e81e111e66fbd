/*
 * Fills the start and passed panels from one mission config, pays the listed rewards and animates
 * them in. TrackMission and ShowPassedAgain store the config before anything is drawn, because the
 * panel, line and reward helpers all read config_. PassMission uses the config stored last, so a
 * mission has to be tracked or followed first. The small classes after it scale a reward into
 * place and drain a timed bar.
 */
#include "game/missions/hud/mission_panels.h"

#include "engine/animation/tween.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/foundation/indexing.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/ui/fades.h"

using namespace engine;

namespace {

void Write(const Object& holder, std::string_view text) { holder.Child(0).Get<Text>()->SetValue(text); }

/// As a whole number, which is what it pays.
void ShowReward(Object& slot, const MissionReward* reward) {
  // A null reward hides the slot and leaves its old text in place.
  slot.SetActive(reward);
  if (reward) Write(slot, "+" + MoneyText::Amount(std::int64_t(reward->RewardCount)));
}

}  // namespace

void MissionCanvas::TrackMission(const MissionCanvasConfig& config, const std::vector<bool>& finished, bool running) {
  config_ = config;
  ShowPanel(false);
  if (_startTitle) _startTitle->SetValue(running ? runningJobTitle : newJobTitle);
  _missionStartCharacterImage->sprite = config._characterSpite;
  ShowLines(finished);
  for (int slot = 0; slot < _misssionStartRewardsLayout->ChildCount(); ++slot) {
    ShowReward(_misssionStartRewardsLayout->Child(slot), RewardOf(slot));
  }
}

void MissionCanvas::ShowLines(const std::vector<bool>& finished) {
  enum Part { kHighlight, kText, kBullet, kTick };
  constexpr float kDoneAlpha = 0.5f;
  bool nextFound = finished.empty();
  for (int line = 0; line < _introductions->ChildCount(); ++line) {
    Object& slot = _introductions->Child(line);
    slot.SetActive(line < std::ssize(config_.introuctions));
    if (!slot.IsActiveSelf()) continue;
    // A line past the end of `finished` counts as not done.
    const bool done = HasIndex(finished, line) && finished[size_t(line)];
    const bool next = !done && !nextFound;
    nextFound = nextFound || next;
    Text& text = *slot.Child(kText).Get<Text>();
    text.SetValue(config_.introuctions[size_t(line)]);
    text.alpha = done ? kDoneAlpha : 1.f;
    slot.Child(kHighlight).SetActive(next);
    slot.Child(kBullet).SetActive(!done);
    slot.Child(kTick).SetActive(done);
  }
}

void MissionCanvas::PassMission() { ShowPassed(true); }

void MissionCanvas::ShowPassedAgain(const MissionCanvasConfig& config) {
  config_ = config;
  ShowPassed(false);
}

void MissionCanvas::ShowClaim(std::string_view text) {
  for (Text* shown : {_startClaimText.Get(), _passedClaimText.Get()}) {
    if (shown) shown->SetValue(text);
  }
}

// With `pays` set, each call adds the rewards again, so PassMission belongs to one passing of the
// mission. Payment follows the layout's slots: a type without a slot is neither shown nor paid,
// and of two entries of one type only the first counts.
void MissionCanvas::ShowPassed(bool pays) {
  ShowPanel(true);
  if (_claimNeedle) _claimNeedle->SetActive(pays);
  _missionPassedCharacterImage->sprite = config_._characterPassedSpite;
  Write(*_passedIntroductions, config_.passedIntrouction);
  for (int slot = 0; slot < _missionPassedRewardsLayout->ChildCount(); ++slot) {
    Object& shown = _missionPassedRewardsLayout->Child(slot);
    const MissionReward* reward = RewardOf(slot);
    // The slot stays transparent until PopRewardsIn reaches it and DORewardScale sets its alpha
    // back to 1.
    shown.Get<WidgetGroup>()->alpha = 0.f;
    ShowReward(shown, reward);
    if (reward && pays) balance::Of(reward->RewardType).Add(std::int64_t(reward->RewardCount));
  }
  StartRoutine(PopRewardsIn());
}

void MissionCanvas::ShowPanel(bool passed) {
  _missionStartPanel->SetActive(!passed);
  _missionPassedPanel->SetActive(passed);
  Owner().SetActive(true);
  const Object& icons = passed ? *_passedProgressionIcons : *_startProgressionIcons;
  // A progressionType other than 0 or 1 shows neither icon.
  for (const int type : {0, 1}) icons.Child(type).SetActive(type == config_.progressionType);
}

// The slot's index is the reward type's value, so the layout's children must keep the enum's
// order. The pointer leads into config_ and holds only until that is assigned again.
const MissionReward* MissionCanvas::RewardOf(int slot) const {
  const auto found = std::ranges::find(config_.MissionRewards, ERewardType(slot), &MissionReward::RewardType);
  return found == config_.MissionRewards.end() ? nullptr : &*found;
}

Routine MissionCanvas::PopRewardsIn() {
  co_await Seconds(0.3f);
  for (int slot = 0; slot < _missionPassedRewardsLayout->ChildCount(); ++slot) {
    Object& reward = _missionPassedRewardsLayout->Child(slot);
    if (reward.IsActive()) RewardItemScale::DORewardScale(reward, 1.f, 0.3f);
    // Hidden slots use up their wait as well. Slot 0 starts at 0.3 s and slot 1 at 0.45 s, while
    // slot 0, which takes 0.3 s, is still shrinking.
    co_await Seconds(0.15f);
  }
}

void RewardItemScale::DORewardScale(Object& target, float scale, float time) {
  target.SetLocalScale(Vec3{50.f});
  TweenScale(target, Vec3{scale}, time);
  if (CanvasAlphaSetter* fade = target.Get<CanvasAlphaSetter>()) fade->SetAlpha(1.f);
}

void ScrollMission::OnFrame() {
  constexpr float kDrainPerSecond = 0.1f;
  scrollBar->SetFill(scrollBar->Fill() - kDrainPerSecond * Time::Delta());
  if (scrollBar->Fill() > 0.f) return;
  Owner().SetActive(false);
  ranOut.Raise();
}

// Refilling here covers a bar hidden early by something else as well as one that ran out.
void ScrollMission::OnDisabled() { scrollBar->SetFill(1.f); }
