#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

class Tween;
struct Voice;

/// Plays one clip at a time, and any number of one-shots over it. The fields can be changed while it plays. Sounds
/// run in real time, with or without a sound device; disabling the source or its object stops them.
class SoundSource : public Component {
 public:
  SharedSound clip;    ///< Changing it stops the one that is playing.
  float volume = 1.f;  ///< 0..1.
  float pitch = 1.f;   ///< Also the speed.
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  bool ignoresPause = false;  ///< Plays on through Audio::SetPaused.
  float spatialBlend = 0.f;   ///< 0 is heard the same everywhere, 1 comes from the object's place.
  float minDistance = 5.f;    ///< Metres within which it has its full volume.
  float maxDistance = 100.f;  ///< Metres from which it is silent.

  /// From the start, or from where it was paused. Does nothing without a clip, or while the source is not running.
  void Play();
  void Pause();
  /// One-shots too.
  void Stop();
  /// Whether the clip or a one-shot is running; false after Pause.
  bool IsPlaying() const;
  /// Seconds into the clip.
  float PlayTime() const;

  /// Follows the source's place, pitch and volume. An empty sound is skipped.
  void PlayOneShot(const SharedSound& sound, float volumeScale = 1.f);
  /// A linear tween of `volume` that replaces the fade before it.
  Tween FadeTo(float targetVolume, float seconds);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Voice> voice_;
};

/// The player's ears. Of several, the one enabled last hears; with none, the ears stay where they last were.
class SoundListener : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
