/*
 * Renders a sound on request: zeroed samples go to its synthesis, if any; the 0.001 s minimum
 * length still gives 32 of them.
 */
#include "engine/audio/sound.h"

namespace engine {

Sound::Sound(std::string name, float seconds, Synthesis synthesis)
    : name_(std::move(name)), length_(std::max(seconds, 1e-3f)), synthesis_(std::move(synthesis)) {}

std::vector<float> Sound::Render() const {
  std::vector<float> samples(std::size_t(std::lround(double(length_) * kSampleRate)));
  if (synthesis_) synthesis_(samples);
  return samples;
}

}  // namespace engine
