// Fading music in, and over to another clip: for levels that bring their own music, and for the ambient switcher,
// whose switch by key is not written yet.
#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class SoundSource;
}

enum class AudioFadeType { In = 0, Out = 1, InOut = 2 };

/// Fades run as routines of a host component, and end with it.
class AudioSwitcher {
 public:
  AudioSwitcher() = delete;

  static constexpr float kFadeSeconds = 2.f;
  static constexpr float kPauseSeconds = 1.f;  ///< Of silence between the old clip and the new, in scaled time.

  /// Cleared at the end of each switch. Nothing sets it, so it never holds a switch back.
  static inline bool _isSwitching = false;

  /// In: gives the source `clip` (when there is one), starts it unless `newVolume` is 0, and fades to `newVolume`.
  /// InOut: fades out, gives it `clip`, waits, and fades the clip in. Out does nothing. Nothing while switching.
  static void SwitchAudio(engine::Component& host, engine::Ref<engine::SoundSource> source, engine::SharedSound clip,
                          float newVolume, AudioFadeType type);

  /// Moves the source's volume in a straight line from where it is to `target` over `time` scaled seconds.
  static engine::Routine FadeVolume(float target, float time, engine::Ref<engine::SoundSource> source);

 private:
  static engine::Routine FadeIn(engine::Ref<engine::SoundSource> source, engine::SharedSound clip, float newVolume);
  static engine::Routine CrossFade(engine::Ref<engine::SoundSource> source, engine::SharedSound clip, float newVolume);
};

/// Cross-fades a scene's ambient source between clips. Nothing raises `OnSwitchAudioByKey` yet, and a switch by key is
/// not written: it logs that and returns.
class KOV_AmbientSFXManager : public engine::Component {
 public:
  static inline engine::Event<int> OnSwitchAudioByKey;

  std::vector<engine::SharedSound> _clips;
  engine::Vec2 _randomRange{};  ///< Not read.
  float _maxVolume = 1.f;
  engine::Ref<engine::SoundSource> _source;
  int _currentClipIndex = -1;  ///< Into `_clips`; what the cross-fade moves to.
  bool _isSwitching = false;
  std::vector<engine::Ref<engine::SoundSource>> _audioSources;
  std::vector<float> _initialVolumes;  ///< Of `_audioSources`, when this was created.

  void SwitchAudioByKey(int key);
  /// Does nothing.
  void SwitchAudio() {}
  /// From `_source`'s clip to clip `_currentClipIndex`, at `_maxVolume`.
  engine::Routine CrossFade();

 private:
  void OnCreate() override;
  void OnDestroyed() override;
};
