// The clock of the modes: a text that counts down from a time limit, or up from zero for a run's time, once a second
// of real time, so it runs on while the game is slowed or paused.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// A time in whole minutes and seconds.
struct ClockData {
  int minute = 0;
  int second = 0;  ///< 0 to 59.
};

/// Minutes in at least two digits, ":", seconds in two: "01:05", "123:00".
std::string ClockText(ClockData time);

/// The on-screen mode clock. Both ways tick once at once when started and then once a second; starting it while it
/// runs starts it over, so it never ticks twice a second.
class KOV_Timer : public engine::Component {
 public:
  engine::Ref<engine::Text> TimerText;
  int Dakika = 1;                      ///< Minutes (dakika).
  int Saniye = 0;                      ///< Seconds (saniye).
  engine::Event<> TimerUpdatedEvent;   ///< On every tick, before the time changes.
  engine::Event<> TimerFinishedEvent;  ///< Once, when a countdown reaches zero.
  bool isUpdating = false;             ///< The running clock goes on only while this is set.

  /// Counts down from this time; a start at 1:00 shows 00:59 at once. It does not show the clock.
  void StartTimer(int minute, int second);
  /// Shows the clock and counts up from 0:00; it shows 00:01 at once.
  void StartIncreaseTimer();
  /// Stops at the time shown, and hides the clock when asked.
  void StopTimer(bool deactivate);
  void UpdateTimerText();

  /// The time in whole seconds.
  int GetMaxSaniye() const { return Saniye + Dakika * 60; }
  ClockData GetClockData() const { return {Dakika, Saniye}; }
  /// The text the clock shows.
  const std::string& TimeAsString() const;

 private:
  void Run(bool down);
  engine::Routine Tick(bool down);
  /// One step of the clock; false once a countdown has finished.
  bool Step(bool down);

  engine::RoutineHandle running_;
};
