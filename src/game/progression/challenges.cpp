/*
 * Opens challenges group by group, follows their events, pays for the finished ones and lists them
 * in a menu. ChallengeManager::OnStart binds an unfinished challenge to the event at its index.
 * That event reaches OnTriggered, which at the target saves 1 in the challenge's slot and raises
 * OnChallengeFinished; FinishChallenge then pays and unbinds. The menu does not talk to the
 * manager: it reads save slots and applies the same group size to its own rows.
 */
#include "game/progression/challenges.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/notices.h"
#include "game/progression/buy_helpers.h"
#include "game/progression/currency_panel.h"

using namespace engine;

namespace challenge_event {

Event<int>* ByIndex(int index) {
  // TargetDelegateIndex picks from this table by position, so moving an entry would bind existing
  // challenges to another event.
  Event<int>* const kEvents[kCount] = {
      &Common::OnSpeedChallenge,       &Common::OnTrailChallenge,       &Common::OnFlagTrailChallenge,
      &Common::OnMissionModeChallenge, &Common::OnStuckedCarChallenge,  &Common::OnFunMapTrainChallenge,
      &Common::OnDunmirHomeChallenge,  &Common::OnDunmirHotelChallenge, &Common::OnTrendSetterChallenge,
      &Common::OnStoneMineChallenge,   &Common::OnLikeAnEagleChallenge,
  };
  return index >= 0 && index < kCount ? kEvents[index] : nullptr;
}

}  // namespace challenge_event

bool Challenge::IsDone() const { return Preferences::GetInt(saveSlot) != 0; }

void IntReachableChallenge::SetChallengeEnabled() {
  if (incremental) currentCount = Preferences::GetInt(saveSlot);
}

void IntReachableChallenge::OnTriggered(int value) {
  // The hotel's event outlives scenes, so a challenge can hear it after it was done elsewhere.
  if (IsDone()) return;
  if (incremental) {
    if (currentCount >= targetCount) return;
    // Equality lets one event finish the challenge: with a target of 3 the third one does, and
    // later ones are turned away above.
    if (++currentCount == targetCount) Finish();
    return;
  }
  if (enableLogs) LogWarning("{}{}", saveSlot, value);
  // Without counting, a single value has to reach the target: 120 finishes a target of 100, 99
  // does not.
  if (value >= targetCount) Finish();
}

void IntReachableChallenge::Finish() {
  // Saved before the signal, so IsDone already holds for whoever hears it.
  Preferences::SetInt(saveSlot, 1);
  if (Common::OnChallengeFinished.HasHandler()) Common::OnChallengeFinished.Raise(saveSlot);
}

void ChallengeManager::BindDelegate(int index, Challenge& challenge, bool bind) {
  Event<int>* event = challenge_event::ByIndex(index);
  if (!event) return;
  // Never twice: a second binding would pay twice.
  event->Unbind(challenge, &Challenge::OnTriggered);
  if (bind) event->Bind(challenge, &Challenge::OnTriggered);
}

void ChallengeManager::OnStart() {
  int passedInGroup = 0;
  for (int i = 0; i < std::ssize(challengeDatas); ++i) {
    if (i % kGroupSize == 0) {
      // A group opens when the one before it is complete. An entry without a challenge does not
      // count as passed, so its group keeps the later ones shut. Finishing a group during play
      // opens nothing by itself; that waits for the next OnStart.
      if (i > 0 && passedInGroup < kGroupSize) break;
      passedInGroup = 0;
      ++group;
    }
    ChallengeDatas& entry = challengeDatas[size_t(i)];
    if (!entry.QuestChallenge) continue;
    if (entry.QuestChallenge->IsDone()) {
      entry.isPassed = true;
      ++passedInGroup;
    } else {
      Open(entry);
    }
  }
  Common::OnChallengeFinished.Assign(this, &ChallengeManager::FinishChallenge);
}

void ChallengeManager::Open(ChallengeDatas& entry) {
  entry.QuestChallenge->SetChallengeEnabled();
  entry.isActive = true;
  BindDelegate(entry.TargetDelegateIndex, *entry.QuestChallenge, true);
}

void ChallengeManager::FinishChallenge(const std::string& slot) {
  for (ChallengeDatas& entry : challengeDatas) {
    // Entries are matched by slot and the loop runs to the end, so two that share a slot would
    // both be paid.
    if (!entry.QuestChallenge || entry.QuestChallenge->saveSlot != slot) continue;
    Challenge& challenge = *entry.QuestChallenge;
    if (KOV_NotificationManager::OnCallNotification.HasHandler())
      KOV_NotificationManager::OnCallNotification.Raise({challenge.title, challenge.Reward});
    BindDelegate(entry.TargetDelegateIndex, challenge, false);
    BuyHelpers::GiveMoney(challenge.Reward);
    KOV_TGGR::OnTGGRKontrolEvent.Raise();
  }
}

namespace {

const Colour kCompletedColour{0.15f, 0.5f, 0.f, 1.f};

void SetText(Object& object, std::string_view value) {
  if (const Ref<Text> text = object.Get<Text>()) text->SetValue(value);
}

}  // namespace

std::string ChallengeManagerMenu::TitleOf(const MenuChallenge& row) {
  if (row.maxValue <= 0) return row.Name;
  // The clamp keeps the display within the target: a saved 7 with a maximum of 5 shows (5/5), and
  // a negative count shows (0/5).
  const int count = std::clamp(Preferences::GetInt(row.countSlot), 0, row.maxValue);
  return fmt::format("{} ({}/{})", row.Name, count, row.maxValue);
}

void ChallengeManagerMenu::OnStart() {
  int completedInGroup = 0;
  bool summarised = false;
  for (int j = 0; j < std::ssize(challenges); ++j) {
    // The boundary is tested before the row is counted.
    if (j > 0 && j % ChallengeManager::kGroupSize == 0) {
      // The first incomplete group met at a boundary fills the summary, and the flag keeps later
      // groups from replacing it.
      if (!summarised && completedInGroup < ChallengeManager::kGroupSize) {
        FillSummary(group * ChallengeManager::kGroupSize);
        summarised = true;
      }
      completedInGroup = 0;
      ++group;
    }
    MenuChallenge& row = challenges[size_t(j)];
    if (!row.ButtonTrans) continue;
    if (Preferences::GetInt(row.saveSlot) == 1) {
      MarkCompleted(row);
      ++completedInGroup;
    } else {
      SetText(row.ButtonTrans->Child(3).Child(0), fmt::format("x{}", row.reward));
    }
    SetText(row.ButtonTrans->Child(1), TitleOf(row));
  }
}

void ChallengeManagerMenu::MarkCompleted(MenuChallenge& row) {
  Object& button = *row.ButtonTrans;
  if (CompletedScroll) button.SetParent(CompletedScroll.Get(), Keep::kLocalPose);
  // Child 2 belongs to a completed row; child 3, which holds the reward label, to an open one.
  button.Child(2).SetActive(true);
  button.Child(3).SetActive(false);
  if (const Ref<Image> background = button.Get<Image>()) background->colour = kCompletedColour;
}

void ChallengeManagerMenu::FillSummary(int firstRow) {
  for (int k = 0; k < std::ssize(VisualChallenges); ++k) {
    if (!VisualChallenges[size_t(k)]) continue;
    Object& summary = *VisualChallenges[size_t(k)];
    const int index = firstRow + k;
    // Past the end of the list the summary slot is emptied: with 5 rows and a firstRow of 3, slot
    // 2 asks for row 5 and shows neither title nor mark.
    const bool exists = index < std::ssize(challenges);
    SetText(summary.Child(0), exists ? TitleOf(challenges[size_t(index)]) : "");
    summary.Child(1).SetActive(exists && Preferences::GetInt(challenges[size_t(index)].saveSlot) == 1);
  }
}
