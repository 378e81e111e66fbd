/*
 * Turns calls on a source into changes to the voices that the AudioSystem lists. `voice_`
 * remembers the last clip voice, while one-shots are found by walking that list for voices that
 * name this source and aren't over. Enabling and disabling drive playback and the order of
 * listeners.
 */
#include "engine/audio/sound_source.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_system.h"

namespace engine {
namespace {

template <class Visit>
void ForEachVoice(const SoundSource& source, Visit visit) {
  for (const auto& voice : AudioSystem::Get().Voices()) {
    if (voice->source == &source && !voice->IsOver()) visit(*voice);
  }
}

}  // namespace

void SoundSource::Play() {
  // Read before the loop clears `paused`. A clip that is already playing, or was swapped, restarts
  // as a new voice; paused one-shots go on either way.
  const bool resumes = voice_ && voice_->paused && voice_->sound == clip;
  ForEachVoice(*this, [](Voice& voice) { voice.paused = false; });
  if (resumes) return;
  if (voice_) voice_->End();
  if (clip && IsRunning()) voice_ = AudioSystem::Get().Start(Voice::Kind::kClip, clip, this);
}

void SoundSource::Pause() {
  ForEachVoice(*this, [](Voice& voice) { voice.paused = true; });
}

void SoundSource::Stop() {
  ForEachVoice(*this, [](Voice& voice) { voice.End(); });
}

bool SoundSource::IsPlaying() const {
  bool playing = false;
  ForEachVoice(*this, [&](const Voice& voice) {
    // A clip voice counts only while its sound is still `clip`.
    playing |= !voice.paused && (voice.kind == Voice::Kind::kOneShot || voice.sound == clip);
  });
  return playing;
}

float SoundSource::PlayTime() const { return voice_ && voice_->sound == clip ? float(voice_->time) : 0.f; }

void SoundSource::PlayOneShot(const SharedSound& sound, float volumeScale) {
  if (sound && IsRunning()) AudioSystem::Get().Start(Voice::Kind::kOneShot, sound, this, volumeScale);
}

Tween SoundSource::FadeTo(float targetVolume, float seconds) {
  StopTweens(*this);
  return TweenField(*this, &SoundSource::volume, targetVolume, seconds).Eased(Ease::kLinear);
}

void SoundSource::OnEnabled() {
  if (playOnEnable) Play();
}

void SoundSource::OnDisabled() { Stop(); }

void SoundListener::OnEnabled() { AudioSystem::Get().listeners.push_back(this); }

void SoundListener::OnDisabled() { std::erase(AudioSystem::Get().listeners, this); }

}  // namespace engine
