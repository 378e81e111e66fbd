/*
 * Waits and then calls back, once or repeatedly, in routines that the host component runs.
 */
#include "game/foundation/timers.h"

#include "engine/scene/component.h"

using namespace engine;

void KOV_Time::SetTimer(Component& host, float time, std::function<void()> callback) {
  host.StartRoutine(SetTime(time, std::move(callback)));
}

void KOV_Time::SetRepeatingTimer(Component& host, float time, int repeatCount, std::function<void(int)> callback) {
  host.StartRoutine(SetRepeatTime(time, repeatCount, std::move(callback)));
}

Routine KOV_Time::SetTime(float time, std::function<void()> callback) {
  co_await Seconds(time);
  if (callback) callback();
}

Routine KOV_Time::SetRepeatTime(float time, int repeatCount, std::function<void(int)> callback) {
  // With a time of 2 and a count of 3, the calls come after about 2, 4 and 6 seconds. A count of 0
  // or less ends without a call.
  for (int i = 0; i < repeatCount; ++i) {
    co_await Seconds(time);
    if (callback) callback(i);
  }
}
