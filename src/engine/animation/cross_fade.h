#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Raises the `weight` of the last layer by a frame's share of the fade, and shrinks the others so that all add up
/// to 1.
template <class Layer>
void AdvanceCrossFade(std::vector<Layer>& layers, float fadeSeconds, float seconds) {
  const float before = layers.back().weight;
  const float after = fadeSeconds > 0.f && layers.size() > 1 ? before + seconds / fadeSeconds : 1.f;
  if (after >= 1.f) {
    layers.erase(layers.begin(), layers.end() - 1);
  } else {
    for (Layer& layer : layers) layer.weight *= (1.f - after) / (1.f - before);
  }
  layers.back().weight = Clamp01(after);
}

}  // namespace engine
