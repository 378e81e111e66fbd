/*
 * Drives a minute-and-second clock with one routine, which Run replaces at each start; a pass
 * raises the update event, takes one step, writes the text and waits a real second.
 */
#include "game/missions/modes/mode_timer.h"

#include <fmt/format.h>

#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr float kTick = 1.f;  ///< Real seconds.
constexpr int kSecondsInMinute = 60;

}  // namespace

std::string ClockText(ClockData time) { return fmt::format("{:02}:{:02}", time.minute, time.second); }

void KOV_Timer::StartTimer(int minute, int second) {
  Dakika = minute;
  Saniye = second;
  Run(true);
}

void KOV_Timer::StartIncreaseTimer() {
  Owner().SetActive(true);
  Dakika = 0;
  Saniye = 0;
  Run(false);
}

void KOV_Timer::StopTimer(bool deactivate) {
  isUpdating = false;
  running_.Stop();
  if (deactivate) Owner().SetActive(false);
}

void KOV_Timer::UpdateTimerText() { TimerText->SetValue(ClockText(GetClockData())); }

const std::string& KOV_Timer::TimeAsString() const { return TimerText->Value(); }

void KOV_Timer::Run(bool down) {
  running_.Stop();
  isUpdating = true;
  running_ = StartRoutine(Tick(down));
}

Routine KOV_Timer::Tick(bool down) {
  while (isUpdating) {
    TimerUpdatedEvent.Raise();
    if (!Step(down)) co_return;
    UpdateTimerText();
    co_await RealSeconds(kTick);
  }
}

// Counting down from 0:02 shows 00:01, then 00:00, and finishes on the third tick, two seconds
// after the start.
bool KOV_Timer::Step(bool down) {
  if (!down) {
    if (++Saniye == kSecondsInMinute) {
      ++Dakika;
      Saniye = 0;
    }
    return true;
  }
  if (Saniye > 0) {
    --Saniye;
  } else if (Dakika > 0) {
    --Dakika;
    Saniye = kSecondsInMinute - 1;
  } else {
    isUpdating = false;
    // Tick ends on false without writing the text, so a start at 0:00 gets its 00:00 from here.
    UpdateTimerText();
    TimerFinishedEvent.Raise();
    return false;
  }
  return true;
}
