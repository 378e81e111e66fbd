#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace engine {
class Component;
}

/// Timers in scaled seconds. They are routines of their host and end with it. The callback may be empty.
class KOV_Time {
 public:
  KOV_Time() = delete;

  static void SetTimer(engine::Component& host, float time, std::function<void()> callback);
  /// Calls back with 0, 1, ... repeatCount - 1, each after another `time`.
  static void SetRepeatingTimer(engine::Component& host, float time, int repeatCount,
                                std::function<void(int)> callback);

  /// The same routines, not yet started.
  static engine::Routine SetTime(float time, std::function<void()> callback);
  static engine::Routine SetRepeatTime(float time, int repeatCount, std::function<void(int)> callback);
};
