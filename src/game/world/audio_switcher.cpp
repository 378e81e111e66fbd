/*
 * Ramps the volume of sound sources over many frames and swaps their clips between ramps.
 * SwitchAudio only picks a routine and starts it on the host; FadeIn and CrossFade then await
 * FadeVolume for each ramp. The ambient manager builds its own cross-fade on the same FadeVolume,
 * with its own clip list and switching flag. A source may vanish while a routine waits, so the
 * shared routines test it again before touching it.
 */
#include "game/world/audio_switcher.h"

#include "engine/audio/sound_source.h"

using namespace engine;

void AudioSwitcher::SwitchAudio(Component& host, Ref<SoundSource> source, SharedSound clip, float newVolume,
                                AudioFadeType type) {
  if (_isSwitching) return;
  if (type == AudioFadeType::In) host.StartRoutine(FadeIn(source, std::move(clip), newVolume));
  if (type == AudioFadeType::InOut) host.StartRoutine(CrossFade(source, std::move(clip), newVolume));
}

Routine AudioSwitcher::FadeVolume(float target, float time, Ref<SoundSource> source) {
  if (!source) co_return;
  const float start = source->volume;
  // From 1 to 0 over 2 s, the volume after half a second is 1 + 0.25 * (0 - 1) = 0.75. A `time` of
  // 0 skips the loop, so nothing is divided by it.
  for (float elapsed = 0.f; elapsed < time;) {
    elapsed += Time::Delta();
    source->volume = start + Clamp01(elapsed / time) * (target - start);
    co_await NextFrame();
    if (!source) co_return;
  }
  source->volume = target;
}

Routine AudioSwitcher::FadeIn(Ref<SoundSource> source, SharedSound clip, float newVolume) {
  if (!source) co_return;
  // The clip first: giving a source a clip stops it, so starting it before would start the old one for nothing.
  if (clip) source->clip = std::move(clip);
  if (!source->IsPlaying() && newVolume != 0.f) source->Play();
  co_await FadeVolume(newVolume, kFadeSeconds, source);
  _isSwitching = false;
}

Routine AudioSwitcher::CrossFade(Ref<SoundSource> source, SharedSound clip, float newVolume) {
  co_await FadeVolume(0.f, kFadeSeconds, source);
  if (!source) co_return;
  if (clip) source->clip = std::move(clip);
  co_await Seconds(kPauseSeconds);
  // The new clip is heard as it fades in, rather than starting at full volume once the fade is over.
  if (source && !source->IsPlaying() && newVolume != 0.f) source->Play();
  co_await FadeVolume(newVolume, kFadeSeconds, source);
  if (source && newVolume == 0.f) source->Stop();
  _isSwitching = false;
}

void KOV_AmbientSFXManager::OnCreate() {
  // A missing source still adds a 0, which keeps both lists on the same indices.
  for (const Ref<SoundSource>& source : _audioSources) _initialVolumes.push_back(source ? source->volume : 0.f);
  OnSwitchAudioByKey.Bind(this, &KOV_AmbientSFXManager::SwitchAudioByKey);
}

// The event is static and outlives this component, so the binding has to go with it.
void KOV_AmbientSFXManager::OnDestroyed() { OnSwitchAudioByKey.Unbind(this, &KOV_AmbientSFXManager::SwitchAudioByKey); }

void KOV_AmbientSFXManager::SwitchAudioByKey(int key) {
  LogWarning("KOV_AmbientSFXManager: no ambient sound is switched by key {} yet", key);
}

Routine KOV_AmbientSFXManager::CrossFade() {
  co_await AudioSwitcher::FadeVolume(0.f, AudioSwitcher::kFadeSeconds, _source);
  // The index is read only after the fade, so a change made meanwhile still counts. At the default
  // of -1 the routine ends here, with the source faded to 0.
  if (_currentClipIndex < 0 || _currentClipIndex >= int(_clips.size())) {
    _isSwitching = false;
    LogError("KOV_AmbientSFXManager: there is no clip {}", _currentClipIndex);
    co_return;
  }
  _source->clip = _clips[_currentClipIndex];
  co_await Seconds(AudioSwitcher::kPauseSeconds);
  if (!_source->IsPlaying()) _source->Play();
  co_await AudioSwitcher::FadeVolume(_maxVolume, AudioSwitcher::kFadeSeconds, _source);
  _isSwitching = false;
}
