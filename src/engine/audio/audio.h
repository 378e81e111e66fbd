#pragma once

#include "engine/audio/sound.h"
#include "engine/core/math.h"

namespace engine {

/// What concerns all sounds.
class Audio {
 public:
  Audio() = delete;

  /// 0..1.
  static float MasterVolume();
  static void SetMasterVolume(float volume);
  /// While paused, sounds hold their place, except those of sources that ignore the pause.
  static bool IsPaused();
  static void SetPaused(bool paused);

  /// Plays a sound once at a place in the world, without a source. An empty sound is skipped.
  static void PlayAt(const SharedSound& sound, Vec3 position, float volume = 1.f);
  /// How many times the sound is running right now, heard or not.
  static int PlayingCount(const Sound& sound);
};

}  // namespace engine
