#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound_device.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class SoundListener;
class SoundSource;

/// One run of one sound. Its clock is the game's, so that a run is the same with and without a device.
struct Voice : Tracked {
  enum class Kind { kClip, kOneShot, kAtPoint };

  Kind kind = Kind::kClip;
  SharedSound sound;
  Ref<SoundSource> source;  ///< None for kAtPoint.
  Vec3 point;
  float volume = 1.f;
  double time = 0;  ///< Seconds into the sound.
  bool paused = false;
  bool ranOut = false;
  std::optional<SoundDevice::Channel> channel;

  bool IsOver() const { return !Life().IsAlive(); }
  void End() { EndLife(); }
};

/// Keeps every sound's time and tells the device, if there is one, how each is heard.
class AudioSystem : public Service<AudioSystem> {
 public:
  float masterVolume = 1.f;
  bool paused = false;
  std::vector<SoundListener*> listeners;  ///< In the order enabled.

  explicit AudioSystem(bool openDevice);

  Voice& Start(Voice::Kind kind, SharedSound sound, SoundSource* source, float volume = 1.f);
  /// Those that are over stay listed until the end of the frame.
  const std::vector<std::unique_ptr<Voice>>& Voices() const { return voices_; }
  /// What reaches the listener.
  SoundDevice::Output Heard(const Voice& voice) const;

  /// After the late frame.
  void RunFrame();

 private:
  void Advance(Voice& voice);
  void SendToDevice(Voice& voice, const SoundDevice::Output& output);
  void Silence(Voice& voice);

  std::unique_ptr<SoundDevice> device_;
  std::vector<std::unique_ptr<Voice>> voices_;
  Pose ears_;
};

}  // namespace engine
