#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"

namespace engine {

/// The loudspeakers. It only plays what it is told: time, distance and pausing are the AudioSystem's business.
class SoundDevice {
 public:
  using Channel = unsigned;
  struct Output {
    float gain = 0.f;
    float pitch = 1.f;
    float pan = 0.f;  ///< -1 is left, 1 right.
    bool loop = false;
  };

  /// Null when there is no device. Only one may be open.
  static std::unique_ptr<SoundDevice> Open();
  ~SoundDevice();

  /// None while a long sound is still being synthesised, or when every channel is busy: ask again next frame.
  std::optional<Channel> Start(const SharedSound& sound, float fromSeconds, const Output& output);
  void Adjust(Channel channel, const Output& output);
  /// With `letFinish` the sound plays on to its end.
  void Release(Channel channel, bool letFinish);
  /// Frees finished channels, and the samples of sounds that are long or that nobody holds any more.
  void Tidy();

 private:
  using Samples = std::vector<std::int16_t>;
  struct Buffer {
    std::future<Samples> pending;
    unsigned id = 0;
    int users = 0;
  };

  Buffer* ReadyBuffer(const SharedSound& sound);
  void Free(Channel channel);

  std::map<SharedSound, Buffer> buffers_;
  std::map<Channel, Buffer*> channels_;
  std::vector<Channel> finishing_;
};

}  // namespace engine
