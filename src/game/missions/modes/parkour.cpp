/*
 * Takes a course from offer to reward through static events that join two components. Start areas
 * raise the offer to the interface, the interface starts and stops the container, and the
 * container reports the crossed gate back. Both also listen to the shared busy event, which hides
 * the offer and the start areas while a mode holds the map.
 */
#include "game/missions/modes/parkour.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/hud/mission_panels.h"
#include "game/missions/modes/mode_run.h"
#include "game/missions/modes/mode_timer.h"
#include "game/progression/balances.h"
#include "game/progression/level_system.h"
#include "game/world/audio_switcher.h"

using namespace engine;

namespace ParkourSystem {

namespace {

/// The rewards fall into place at their own size, one after the other.
constexpr float kRewardPop = 1.f, kPopSeconds = 0.5f;

}  // namespace

// The container

void ParkourContainer::OnCreate() {
  OnParkourStart.Assign(this, &ParkourContainer::StartStop);
  Common::OnAnyMissionActived.Bind(this, [this](bool busy) { ShowStartAreas(!busy); });
}

// On a stop the index is ignored: whatever course is showing goes.
void ParkourContainer::StartStop(int index, bool start) {
  if (!start) {
    StopCourse();
    return;
  }
  _parkourIndex = index;
  ShowStartAreas(false);
  _finishGate->SetActive(false);
  // The one in play is shown last, so that its checkpoints start after the others have let the checkpoint go.
  for (int i = 0; i < std::ssize(_parkours); ++i)
    if (i != index) _parkours[size_t(i)]->SetActive(false);
  // Set before the course is shown, so that anything its activation sets off already finds a run
  // in play.
  inPlay_ = true;
  _parkours.at(size_t(index))->SetActive(true);
  FadeMusic(1.f);
}

// A finished course comes through here twice: at the gate, and again when closing the result
// raises the stop event.
void ParkourContainer::StopCourse() {
  inPlay_ = false;
  for (const Ref<Object>& course : _parkours) course->SetActive(false);
  mode_run::ClearArrow();
  _finishGate->SetActive(false);
  FadeMusic(0.f);
}

void ParkourContainer::ShowStartAreas(bool shown) {
  for (const Ref<Object>& area : _parkourStartObjects) area->SetActive(shown);
}

void ParkourContainer::FadeMusic(float volume) {
  if (_parkourSource) AudioSwitcher::SwitchAudio(*this, _parkourSource, nullptr, volume, AudioFadeType::In);
}

void ParkourContainer::OnParkourFinish() {
  if (!inPlay_) return;
  const Ref<Object> finish = _parkours.at(size_t(_parkourIndex))->FindChild(kFinishPoint);
  _finishGate->SetPose(finish->Position(), finish->Rotation());
  _finishGate->SetActive(true);
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(_finishGate.Get());
}

void ParkourContainer::ParkourFinish() {
  // The gate pays the run that raised it, once.
  if (!inPlay_ || !_finishGate->IsActive()) return;
  // The start areas stay hidden while the result is open; closing it brings them back.
  StopCourse();
  // StopCourse has already cleared inPlay_ and hidden the gate, so a second crossing returns at
  // the check above and pays nothing.
  ParkourNotifyUI::OnParkourEndNotify.Raise();
}

// A start area

void ParkourNotifyObject::ParkourObjectEnter() { ParkourNotifyUI::OnParkourNotify.Raise(_parkourIndex, true); }

void ParkourNotifyObject::ParkourObjectExit() { ParkourNotifyUI::OnParkourNotify.Raise(_parkourIndex, false); }

// The interface

void ParkourNotifyUI::OnCreate() {
  OnParkourNotify.Assign(this, &ParkourNotifyUI::ParkourNotify);
  OnParkourEndNotify.Assign(this, &ParkourNotifyUI::ParkourEnd);
  Common::OnAnyMissionActived.Bind(this, &ParkourNotifyUI::Busy);
  _startButton->clicked.Bind(this, &ParkourNotifyUI::StartParkour);
  _endButton->clicked.Bind(this, &ParkourNotifyUI::EndParkour);
  _cancelParkourButton->clicked.Bind(this, &ParkourNotifyUI::CancelParkour);
}

// Becoming free again does not reopen the offer; that takes a new enter notice.
void ParkourNotifyUI::Busy(bool busy) {
  busy_ = busy;
  if (busy) _parkourUI->SetActive(false);
}

// Leaving is let through while a job is tracked, so an offer opened before the job was taken can
// still close. While busy nothing gets in, which keeps _parkourIndex on the course being run.
void ParkourNotifyUI::ParkourNotify(int index, bool entered) {
  if (busy_ || (entered && mode_run::JobTracked())) return;  // One mode at a time, and none over a job.
  _parkourIndex = index;
  _parkourUI->SetActive(entered);
}

void ParkourNotifyUI::StartParkour() {
  if (busy_) return;
  _parkourUI->SetActive(false);
  running_ = true;
  ParkourContainer::OnParkourStart.Raise(_parkourIndex, true);
  timer->StartIncreaseTimer();
  _cancelParkourButton->Owner().SetActive(true);
  // This raises the busy event, which comes back to Busy and blocks a second start until End.
  mode_run::Begin();
}

// Leaves running_ and the busy state set: the run counts as open until EndParkour closes the
// result.
void ParkourNotifyUI::ParkourEnd() {
  _cancelParkourButton->Owner().SetActive(false);
  _completedUI->SetActive(true);
  timer->StopTimer(false);
  timer->Owner().SetActive(false);
  // Stopping and hiding the clock leave its text as it was, so the last time shown can still be
  // copied.
  _timeText->SetValue(timer->TimeAsString());
  balance::kGold.Add(kGold);
  if (LevelSystem::instance) LevelSystem::instance->GainXp(kXp);
  Common::OnGoldCollected.Raise();
  Common::OnUpdateVisuals.Raise();
  PopRewards();
}

// Both rewards start at zero scale; the gold pops at 0.5 s and the XP at 1 s, as the gold's half
// second ends. With no sibling after the gold, only the gold pops.
void ParkourNotifyUI::PopRewards() {
  if (!_money) return;
  _money->SetLocalScale(Vec3{0.f});
  CallAfter("SetGoldScale", kPopSeconds, [this] { RewardItemScale::DORewardScale(*_money, kRewardPop, kPopSeconds); });
  Object& parent = *_money->Parent();
  const int next = _money->SiblingIndex() + 1;
  if (next >= parent.ChildCount()) return;
  parent.Child(next).SetLocalScale(Vec3{0.f});
  CallAfter("SetXpScale", 2 * kPopSeconds,
            [this, next] { RewardItemScale::DORewardScale(_money->Parent()->Child(next), kRewardPop, kPopSeconds); });
}

// Closing the result and cancelling a run both end here; a cancelled run never went through
// ParkourEnd, so it earns nothing. Without a run of its own it returns at once and does not clear
// the busy state of another mode. The course is stopped before End raises the event that shows the
// start areas again.
void ParkourNotifyUI::EndParkour() {
  if (!running_) return;
  running_ = false;
  _completedUI->SetActive(false);
  _cancelParkourButton->Owner().SetActive(false);
  ParkourContainer::OnParkourStart.Raise(_parkourIndex, false);
  timer->StopTimer(false);
  timer->Owner().SetActive(false);
  mode_run::End();
  mode_run::HoldCar();
}

}  // namespace ParkourSystem
