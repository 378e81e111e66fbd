/*
 * Compares the parts' local poses and the rope's length with those of the frame before, and starts
 * or stops the motor sound from the result.
 */
#include "game/machines/motion_sound.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/rope.h"

using namespace engine;

void MotionSound::OnLateFrame() {
  constexpr float kNoticeable = 1e-4f;
  bool moved = false;
  if (last_.size() != parts.size()) {
    for (const Ref<Object>& part : parts) last_.push_back({part->LocalPosition(), part->LocalRotation()});
    if (rope) lastLength_ = rope->lengthMultiplier;
    // Starts out as still for long enough, so the machine is silent until something moves.
    still_ = stillFrames;
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    const Pose now{parts[i]->LocalPosition(), parts[i]->LocalRotation()};
    moved |= distance(now.position, last_[i].position) > kNoticeable ||
             std::abs(glm::dot(now.rotation, last_[i].rotation)) < 1.f - kNoticeable * kNoticeable;
    last_[i] = now;
  }
  if (rope) {
    moved |= std::abs(rope->lengthMultiplier - lastLength_) > kNoticeable;
    lastLength_ = rope->lengthMultiplier;
  }
  // Short pauses do not cut the sound: with 6, five still frames play on and the sixth stops it.
  still_ = moved ? 0 : std::min(still_ + 1, stillFrames);
  const bool running = still_ < stillFrames;
  if (running && !source->IsPlaying()) source->Play();
  if (!running && source->IsPlaying()) source->Stop();
}
