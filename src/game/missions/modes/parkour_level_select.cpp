/*
 * Builds the level menu from saved progress and results. Setup opens the levels earned and selects
 * the furthest; each selection restarts a routine that closes the info bar, changes its text and
 * opens it again.
 */
#include "game/missions/modes/parkour_level_select.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/foundation/ui/scrolling.h"
#include "game/foundation/ui/selection_effects.h"

using namespace engine;

namespace {

/// The key of a level that holds 1 once it is passed.
std::string PassedKey(int index) { return fmt::format("Parkour_Tr1_{}", index); }

/// One step of `step` from `from` toward `to`, landing on it rather than passing it.
float StepToward(float from, float to, float step) {
  // The clamp makes the last step land exactly: 95 toward 100 by 10 gives 100. ResizeInfo waits
  // for that equality, so the step must be above zero.
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

std::string ParkourModeLevelSelect::InfoText(int index, const ParkourLevelsPlayerData& result) {
  return fmt::format("LEVEL {0} | BEST TIME : {1}\nLEVEL {0} | BEST POSITION : {2}.nd", index + 1,
                     ParkourTimeText(result.BestTime), result.BestPosition);
}

void ParkourModeLevelSelect::Setup() {
  playerData = ParkourLevelsPlayerData::Load();
  for (int i = 0; i < _content->ChildCount(); ++i) {
    Object& level = _content->Child(i);
    // The first level is open from the start, each other once the one before it is passed. With
    // levels 0 and 1 passed, 0 to 2 open and currentActiveLevel ends at 2.
    if (i == 0 || Preferences::GetInt(PassedKey(i - 1)) == 1) {
      level.Child(kLockChild).SetActive(false);
      currentActiveLevel = i;
    }
    level.Get<Button>()->clicked.Bind(this, [this, i] { SelectLevel(i); });
    level.Child(kNumberChild).Get<Text>()->SetValue(fmt::format("{:02}", i + 1));
  }
  _scaleEffect->ScaleEffect(currentActiveLevel);
  SelectLevel(currentActiveLevel);
  CallAfter("SetScrollValue", kFocusDelay, [this] {
    // The count is read again after the delay, so a list that has shrunk meanwhile is not indexed
    // past its end.
    if (currentActiveLevel < _content->ChildCount()) _scollFocus->FocusButton(_content->Child(currentActiveLevel));
  });
}

// A locked level still shows its info, but the play button is disabled and the level chosen before
// stays set.
void ParkourModeLevelSelect::SelectLevel(int index) {
  const bool open = index <= currentActiveLevel;
  if (open) ParkourMapLevelManager::SetLevelIndex(index);
  _PlayButton->interactable = open;
  // Two routines at once would pull the width in opposite directions; the new one goes on from the
  // width the old one left.
  _levelInfoRoutine.Stop();
  _levelInfoRoutine = StartRoutine(ShowInfo(index));
}

// The text changes only once the bar has closed. A level without a saved result hides the bar, yet
// its width still runs to open.
Routine ParkourModeLevelSelect::ShowInfo(int index) {
  co_await ResizeInfo(kInfoClosed);
  const bool shown = index >= 0 && index < std::ssize(playerData);
  Object& bar = _levelInfoTr->Owner();
  bar.SetActive(shown);
  if (shown) {
    bar.Child(0).Get<Text>()->SetValue(InfoText(index, playerData[size_t(index)]));
    co_await Seconds(kInfoPause);
  }
  co_await ResizeInfo(infoOpenWidth);
}

Routine ParkourModeLevelSelect::ResizeInfo(float width) {
  for (;;) {
    const float now = _levelInfoTr->SizeOffset().x;
    if (now == width) co_return;
    _levelInfoTr->SetSizeOffset({StepToward(now, width, kInfoStep), infoHeight});
    co_await NextFrame();
  }
}

void ParkourModeLevelSelect::SetParkoureLevelVisual() {
  const ParkourLevelsPlayerData record{"PATPAT", 30.f, 4};
  const int level = ParkourMapLevelManager::LevelIndex();
  LogInfo("LEvelIndex {}  {}", level, playerData.size());
  if (playerData.empty() || std::ssize(playerData) < level) {
    playerData.push_back(record);
  } else if (std::ssize(playerData) == level) {
    playerData[size_t(level - 1)] = record;
  }
  // Saved first because Setup loads playerData from storage again and would drop an unsaved
  // change.
  ParkourLevelsPlayerData::Save(playerData);
  Setup();
}
