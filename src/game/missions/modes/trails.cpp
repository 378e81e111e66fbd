/*
 * Runs both kinds of trail through a pair of events for each kind. A start area raises the notify
 * event, the interface offers the trail on its panel, and the panel raises the start event, whose
 * number is a trail index to start, -1 to cancel or -2 for passed. The world side and the
 * interface side both listen to it and each keeps its own running flag, so a cancel or a pass that
 * fits no run is ignored. Passing shows and saves the result and pays at once, but the mode ends
 * only when the result is closed.
 */
#include "game/missions/modes/trails.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/missions/modes/mode_run.h"
#include "game/missions/modes/mode_timer.h"
#include "game/progression/balances.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace {

constexpr int kCancel = -1, kPassed = -2;

// The events are held by reference, so binding and raising through a family act on the shared ones
// in Common. Separate events keep a timed start from reaching the managers of flag trails.
struct Family {
  SceneEvent<int>& start;
  SceneEvent<bool, int>& notify;
  int gold;
  float xp;
};

const Family& Of(TrailKind kind) {
  static const Family kTimed{Common::OnStartTrail, Common::OnTrailNotify, 2000, 100.f};
  static const Family kFlag{Common::OnStartTrailMission, Common::OnTrailNotifyMission, 1500, 250.f};
  return kind == TrailKind::kTimed ? kTimed : kFlag;
}

/// A whole number of seconds, or 0 for text that is not one.
int SecondsOf(const std::string& text) {
  int seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be consumed: "75" gives 75, while "75s" stops at the s and gives 0, as
  // does empty text.
  return error == std::errc() && end == text.data() + text.size() ? seconds : 0;
}

void AddOne(const std::string& key) { Preferences::SetInt(key, Preferences::GetInt(key) + 1); }

}  // namespace

// Searches from the last time down and returns the highest index whose time the run still met.
// With times 90, 60 and 45, a run of 50 seconds misses 45 but meets 60 and gives 1; a run of 100
// meets none and gives 0, as does an empty list.
int KOV_TrailData::TrailDataList::CalculateStarCount(int, int seconds) const {
  for (int i = int(TimeParams.size()) - 1; i >= 0; --i)
    if (TimeParams[size_t(i)] >= seconds) return i;
  return 0;
}

namespace trail_keys {
// Map 1 and trail 3 give trail\1\3\star, with single backslashes. These strings address saved
// progress, so a changed format leaves the old values unread.
std::string Star(int map, int trail) { return fmt::format("trail\\{}\\{}\\star", map, trail); }
std::string Best(int map, int trail) { return fmt::format("trail\\{}\\{}\\best", map, trail); }
std::string Passed(int map, int trail) { return fmt::format("trail\\{}\\{}", map, trail); }
std::string PassedCount(int map) { return fmt::format("trail\\{}\\All", map); }
std::string FlagPassed(int map, int trail) { return fmt::format("FlagTrail\\{}\\{}", map, trail); }
std::string FlagPassedCount(int map) { return fmt::format("{}\\All\\FlagTrail", map); }
}  // namespace trail_keys

// 75 seconds read "01m 15s".
std::string TrailTime(int seconds) { return fmt::format("{:02}m {:02}s", seconds / 60, seconds % 60); }

// The panels

void TrailUI::StartStopTrail(int code) {
  if (code >= 0) {
    Of(kind_).start.Raise(trailIndex);
    // A start closes the panel; a cancel leaves it as it is, and other negative codes do nothing.
    Owner().SetActive(false);
  } else if (code == kCancel) {
    Of(kind_).start.Raise(kCancel);
  }
}

void TrailUI::ShowStars(int value) {
  // The value is the index of the last lit star, not a count: -1 lights none, 0 the first, 1 the
  // first two.
  for (int k = 0; k < std::ssize(stars); ++k) stars[size_t(k)]->SetActive(value >= k);
}

void TrailUI::SetTrailVisuals(const KOV_TrailData::TrailDataList& record) {
  trailIndex = record.ID;
  // The default of -1 keeps a trail that has no stored result apart from one stored with value 0,
  // which lights a star.
  const int star = Preferences::GetInt(trail_keys::Star(record.Prefix_ID, record.ID), -1);
  ShowStars(star);
  if (kind_ == TrailKind::kFlag) return;  // A flag trail offers no times.
  const int best = Preferences::GetInt(trail_keys::Best(record.Prefix_ID, record.ID), 0);
  // The first label is the player's best time and label k the trail's time k - 1. Labels beyond
  // the trail's times keep the text they had.
  for (int k = 0; k < std::ssize(times); ++k) {
    if (k == 0) {
      times[0]->SetValue(TrailTime(best));
    } else if (k - 1 < std::ssize(record.TimeParams)) {
      times[size_t(k)]->SetValue(TrailTime(record.TimeParams[size_t(k - 1)]));
    }
  }
}

// Unlike the overload that only shows a trail, this one also saves the run, so it must be called
// once for each finished run.
void TrailUI::SetTrailVisuals(const KOV_TrailData::TrailDataList& record, const std::string& timeText) {
  const int seconds = SecondsOf(timeText);
  trailIndex = record.ID;
  const int map = record.Prefix_ID, trail = record.ID;
  if (!times.empty()) times[0]->SetValue(timeText);
  if (kind_ == TrailKind::kFlag) {
    // A flag trail has no times to rate, so the size is passed as the value and lights every star.
    ShowStars(int(stars.size()));
    // The trail's own mark is tested first, so the map's count rises once per trail however often
    // it is passed.
    if (Preferences::GetInt(trail_keys::FlagPassed(map, trail)) == 0) {
      AddOne(trail_keys::FlagPassedCount(map));
      Preferences::SetInt(trail_keys::FlagPassed(map, trail), 1);
    }
    return;
  }
  // The star value is that of the latest run; the best time is the best of all.
  const int star = record.CalculateStarCount(trail, seconds);
  Preferences::SetInt(trail_keys::Star(map, trail), star);
  const int stored = Preferences::GetInt(trail_keys::Best(map, trail), 0);
  // A stored 0 means no best time yet; taken into the minimum it would win over any real time.
  // With 80 stored, a run of 75 gives 75.
  const int best = stored <= 0 ? seconds : std::min(stored, seconds);
  if (Preferences::GetInt(trail_keys::Passed(map, trail)) == 0) {
    AddOne(trail_keys::PassedCount(map));
    Preferences::SetInt(trail_keys::Passed(map, trail), 1);
  }
  Preferences::SetInt(trail_keys::Best(map, trail), best);
  ShowStars(star);
}

// An index of -1 reports that the player left the start area, so the event then carries false.
void TrailNotifyTrigger::NotifyTriggered(int index) { Of(kind_).notify.Raise(index != kCancel, index); }

// The world

void TrailManager::OnCreate() {
  Of(kind_).start.Bind(this, &TrailManager::StartTrail);
  Common::OnAnyMissionActived.Bind(this, [this](bool busy) { ShowStartAreas(!busy); });
}

void TrailManager::HideTrails() {
  for (const Ref<Object>& trail : TrailTransforms)
    if (trail) trail->SetActive(false);
}

void TrailManager::ShowStartAreas(bool shown) {
  for (const Ref<Object>& area : trailPointContainer->TrailTriggers) area->SetActive(shown);
}

void TrailManager::StartTrail(int code) {
  if (code >= 0) {
    HideTrails();
    activeTrailIndex = code;
    // Marks the run that a later cancel or pass belongs to; without it, both are ignored.
    inPlay_ = true;
    TrailTransforms.at(size_t(code))->SetActive(true);
    trackPoint->SetActive(true);
    ShowStartAreas(false);
  } else if (code == kCancel && inPlay_) {
    inPlay_ = false;
    HideTrails();
    activeTrailIndex = 0;
    trackPoint->SetActive(false);
    mode_run::ClearArrow();
  }
}

void TrailManager::TrailPassed() {
  if (!inPlay_) return;
  // Cleared before the passed event goes out, so a second call cannot pay again. The event also
  // comes back to this manager's StartTrail, which has no branch for -2.
  inPlay_ = false;
  HideTrails();
  mode_run::ClearArrow();
  // The start areas come back once the result is closed.
  Of(kind_).start.Raise(kPassed);
  if (kind_ == TrailKind::kTimed) Common::OnUpdateVisuals.Raise();
}

// The interface

void TrailUIManager::OnCreate() {
  Of(kind_).start.Bind(this, &TrailUIManager::StartTrail);
  Of(kind_).notify.Bind(this, &TrailUIManager::Offer);
  Common::OnAnyMissionActived.Bind(this, &TrailUIManager::Busy);
}

void TrailUIManager::Busy(bool busy) {
  busy_ = busy;
  if (busy) trailNotifyUI->Owner().SetActive(false);
}

// A tracked job blocks only the offer, not the leaving, so a panel already open can still close.
// While busy both are dropped, as Busy has hidden the panel.
void TrailUIManager::Offer(bool entered, int index) {
  if (busy_ || (entered && mode_run::JobTracked())) return;  // One mode at a time, and none over a job.
  trailNotifyUI->Owner().SetActive(entered);
  trailNotifyUI->SetTrailIndex(index);
  // Looked up only on entering: on leaving the index is -1, for which at() would throw.
  if (entered) trailNotifyUI->SetTrailVisuals(trailData.data.at(size_t(index)));
}

void TrailUIManager::ReplayFade() {
  if (!Fade) return;
  // Switched off first so that the object is enabled anew even if it was still on from the last
  // fade.
  Fade->SetActive(false);
  Fade->SetActive(true);
}

void TrailUIManager::StartTrail(int code) {
  if (code >= 0) {
    running_ = true;
    activeTrailIndex = code;
    timer->StartIncreaseTimer();
    RunningDisplay().SetActive(true);
    ReplayFade();
    mode_run::Begin();
  } else if (code == kCancel && running_) {
    running_ = false;
    timer->StopTimer(true);
    ReplayFade();
    RunningDisplay().SetActive(false);
    mode_run::End();
  } else if (code == kPassed && running_) {
    // running_ stays true after a pass, since CloseResult needs it to end the mode.
    Pass();
  }
}

void TrailUIManager::Pass() {
  timer->StopTimer(true);
  RunningDisplay().SetActive(false);
  trailCompletedUI->Owner().SetActive(true);
  // The clock is read after it stopped, and passed on as bare seconds because the panel parses the
  // text back into a number.
  trailCompletedUI->SetTrailVisuals(trailData.data.at(size_t(activeTrailIndex)), std::to_string(timer->GetMaxSaniye()));
  mode_run::HoldCar();
  balance::kGold.Add(Of(kind_).gold);
  if (LevelSystem::instance) LevelSystem::instance->GainXp(Of(kind_).xp);
  Common::OnGoldCollected.Raise();
  // Raised last, when the result is saved and the rewards are added, so that listeners read the
  // new values.
  Common::OnUpdateVisuals.Raise();
}

void TrailUIManager::CloseResult() {
  if (!running_) return;
  // Cleared at once, so a second tap on the close button does not end the mode twice.
  running_ = false;
  trailCompletedUI->Owner().SetActive(false);
  mode_run::End();
}
