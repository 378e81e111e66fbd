/*
 * Plays sounds through OpenAL, with one source per channel and one buffer per sound, shared by its
 * channels. Starting a sound renders and uploads its buffer if need be, then ties a new source to
 * it and counts it as a user. Released channels go at once or wait in a list until Tidy finds them
 * stopped. The count keeps a buffer in place while a source uses it, and map entries never move,
 * so channels can hold plain pointers to them.
 */
#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {
namespace {

constexpr std::size_t kMaxChannels = 64;
/// Seconds. Longer sounds are synthesised in the background.
constexpr float kLongSound = 3.f;
/// Seconds. Longer sounds are too large to keep once they stop.
constexpr float kMusic = 12.f;

std::vector<std::int16_t> RenderSamples(const Sound* sound) {
  const std::vector<float> rendered = sound->Render();
  std::vector<std::int16_t> samples(rendered.size());
  std::ranges::transform(rendered, samples.begin(),
                         [](float sample) { return std::int16_t(RoundToInt(Clamp(sample, -1.f, 1.f) * 32767.f)); });
  return samples;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);
  return std::make_unique<SoundDevice>();
}

// Sources go before buffers, since OpenAL won't delete a buffer that a source still holds, and the
// context is detached before it is destroyed.
SoundDevice::~SoundDevice() {
  while (!channels_.empty()) Free(channels_.begin()->first);
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

SoundDevice::Buffer* SoundDevice::ReadyBuffer(const SharedSound& sound) {
  const auto [entry, isNew] = buffers_.try_emplace(sound);
  Buffer& buffer = entry->second;
  if (isNew) {
    // A deferred render runs inside get() below, so a short sound is ready in the same call. An
    // async one reports a timeout until it is done. The map's key keeps the sound alive for the
    // raw pointer.
    const auto policy = sound->Length() > kLongSound ? std::launch::async : std::launch::deferred;
    buffer.pending = std::async(policy, RenderSamples, sound.get());
  }
  if (buffer.pending.valid()) {
    if (buffer.pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
    // get() leaves the future invalid, so later calls skip straight to the finished buffer.
    const Samples samples = buffer.pending.get();
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof samples[0]),
                 Sound::kSampleRate);
  }
  return &buffer;
}

std::optional<SoundDevice::Channel> SoundDevice::Start(const SharedSound& sound, float fromSeconds,
                                                       const Output& output) {
  // Channels left to finish count too, until Tidy frees them.
  if (channels_.size() >= kMaxChannels) return {};
  Buffer* buffer = ReadyBuffer(sound);
  if (!buffer) return {};
  Channel channel = 0;
  alGenSources(1, &channel);
  if (!channel) return {};
  channels_[channel] = buffer;
  ++buffer->users;
  alSourcei(channel, AL_BUFFER, ALint(buffer->id));
  alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
  Adjust(channel, output);
  alSourcePlay(channel);
  return channel;
}

// The position sets direction alone, always one unit away: pan 0.6 gives z -0.8.
void SoundDevice::Adjust(Channel channel, const Output& output) {
  alSourcef(channel, AL_GAIN, output.gain);
  alSourcef(channel, AL_PITCH, output.pitch);
  alSourcei(channel, AL_LOOPING, output.loop);
  // On a half circle in front of the listener, who looks down the device's negative z.
  alSource3f(channel, AL_POSITION, output.pan, 0.f, -std::sqrt(Clamp01(1.f - output.pan * output.pan)));
}

void SoundDevice::Release(Channel channel, bool letFinish) {
  if (!letFinish) return Free(channel);
  alSourcei(channel, AL_LOOPING, AL_FALSE);
  finishing_.push_back(channel);
}

void SoundDevice::Free(Channel channel) {
  alSourceStop(channel);
  alDeleteSources(1, &channel);
  --channels_.extract(channel).mapped()->users;
}

void SoundDevice::Tidy() {
  std::erase_if(finishing_, [this](Channel channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) Free(channel);
    return state != AL_PLAYING;
  });
  std::erase_if(buffers_, [](const auto& entry) {
    const auto& [sound, buffer] = entry;
    // No id means that the samples aren't uploaded yet, so the entry must stay. A use count of 1
    // means that only this map holds the sound.
    const bool spare = buffer.id && buffer.users == 0 && (sound.use_count() == 1 || sound->Length() > kMusic);
    if (spare) alDeleteBuffers(1, &buffer.id);
    return spare;
  });
}

}  // namespace engine
