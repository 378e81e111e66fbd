/*
 * Keeps a list of voices and moves each that is not paused on by real time, whether or not it can
 * be heard. A voice takes a device channel only while it is audible and gives it back otherwise.
 * Each frame updates the listener, ends clips whose source has gone or changed, advances the
 * others and then drops what is over. Without a device the same steps run, so sounds still end on
 * time.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kInaudible = 1e-3f;
/// Metres, for sounds without a source.
constexpr float kPointMinDistance = 5.f;
constexpr float kPointMaxDistance = 100.f;

/// Halves with each doubling of the distance, and fades to nothing towards the far limit.
float Falloff(float distance, float near, float far) {
  if (distance <= near) return 1.f;
  // With limits of 5 and 100 the fade sets in at 62: 10 metres give 0.5, 20 give 0.25, and 81,
  // half-way through the fade, about 0.03.
  return distance >= far ? 0.f : near / distance * (1.f - SmoothStep(Lerp(near, far, 0.6f), far, distance));
}

}  // namespace

AudioSystem::AudioSystem(bool openDevice) : device_(openDevice ? SoundDevice::Open() : nullptr) {
  if (openDevice && !device_) LogWarning("There is no sound device: the game runs silent.");
}

// Nothing reaches the device before the next RunFrame, so the caller can still fill in the voice.
// Each voice is allocated on its own, which keeps the reference valid while the list grows, but
// not after the voice is over and erased.
Voice& AudioSystem::Start(Voice::Kind kind, SharedSound sound, SoundSource* source, float volume) {
  Voice& voice = *voices_.emplace_back(std::make_unique<Voice>());
  voice.kind = kind;
  voice.sound = std::move(sound);
  voice.source = source;
  voice.volume = volume;
  return voice;
}

SoundDevice::Output AudioSystem::Heard(const Voice& voice) const {
  const SoundSource* source = voice.source;
  const float volume = !source ? 1.f : source->mute ? 0.f : Clamp01(source->volume);
  SoundDevice::Output output{.gain = Clamp01(volume * voice.volume) * masterVolume};
  const float blend = source ? Clamp01(source->spatialBlend) : 1.f;
  if (blend == 0.f) return output;

  const float near = source ? source->minDistance : kPointMinDistance;
  const float far = source ? source->maxDistance : kPointMaxDistance;
  // For the pan, the part of this offset to the listener's right is divided by no less than the
  // near limit: 2 metres to the right with a limit of 5 give 0.4 at full blend.
  const Vec3 offset = (source ? source->Owner().Position() : voice.point) - ears_.position;
  const float distance = glm::length(offset);
  output.gain *= Lerp(1.f, Falloff(distance, near, far), blend);
  // What is close surrounds the listener, rather than jumping from ear to ear.
  output.pan = blend * glm::dot(offset, ears_.rotation * kRight) / std::max({distance, near, 1.f});
  return output;
}

void AudioSystem::RunFrame() {
  if (!listeners.empty()) ears_ = {listeners.back()->Owner().Position(), listeners.back()->Owner().Rotation()};
  for (const auto& voice : voices_) {
    if (voice->kind == Voice::Kind::kClip && (!voice->source || voice->source->clip != voice->sound)) voice->End();
    if (!voice->IsOver()) Advance(*voice);
    // Asked again because Advance can end the voice. Its channel has to be released before the
    // voice is erased below.
    if (voice->IsOver()) Silence(*voice);
  }
  std::erase_if(voices_, [](const auto& voice) { return voice->IsOver(); });
  if (device_) device_->Tidy();
}

void AudioSystem::Advance(Voice& voice) {
  const SoundSource* source = voice.source;
  // The time stands still meanwhile, so the sound later resumes from this place on a new channel.
  if (voice.paused || (paused && !(source && source->ignoresPause))) return Silence(voice);
  const float pitch = source && std::isfinite(source->pitch) ? std::max(source->pitch, kLowestPitch) : 1.f;
  // Needs no null check, since RunFrame has already ended clip voices without a source.
  const bool loop = voice.kind == Voice::Kind::kClip && source->loop;
  if (device_) {
    SoundDevice::Output output = Heard(voice);
    output.pitch = pitch;
    output.loop = loop;
    SendToDevice(voice, output);
  }
  voice.time += Time::RealDelta() * pitch;
  if (loop) {
    voice.time = std::fmod(voice.time, voice.sound->Length());
  } else if (voice.time >= voice.sound->Length()) {
    voice.ranOut = true;
    voice.End();
  }
}

void AudioSystem::SendToDevice(Voice& voice, const SoundDevice::Output& output) {
  // Written as a negation so that a gain that is not a number counts as silent too.
  if (!(output.gain > kInaudible)) {
    Silence(voice);
  } else if (voice.channel) {
    device_->Adjust(*voice.channel, output);
  } else {
    voice.channel = device_->Start(voice.sound, float(voice.time), output);
  }
}

void AudioSystem::Silence(Voice& voice) {
  // The device runs a little behind the game's clock, so a sound that ran out still has its tail to play.
  if (voice.channel) device_->Release(*voice.channel, voice.ranOut);
  voice.channel.reset();
}

float Audio::MasterVolume() { return AudioSystem::Get().masterVolume; }

void Audio::SetMasterVolume(float volume) { AudioSystem::Get().masterVolume = Clamp01(volume); }

bool Audio::IsPaused() { return AudioSystem::Get().paused; }

void Audio::SetPaused(bool paused) { AudioSystem::Get().paused = paused; }

void Audio::PlayAt(const SharedSound& sound, Vec3 position, float volume) {
  if (sound) AudioSystem::Get().Start(Voice::Kind::kAtPoint, sound, nullptr, volume).point = position;
}

int Audio::PlayingCount(const Sound& sound) {
  return int(std::ranges::count_if(AudioSystem::Get().Voices(), [&sound](const auto& voice) {
    // A voice that is over can stay listed until the next frame. One held only by the global pause
    // still counts.
    return voice->sound.get() == &sound && !voice->IsOver() && !voice->paused;
  }));
}

}  // namespace engine
