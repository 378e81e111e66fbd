#pragma once

#include <limits>
#include <vector>

#include "engine/scene/layer_mask.h"

namespace Qz {

/// The collisions that a sound or an effect is for.
struct ImpactRange {
  engine::LayerMask CollisionMask = engine::kAllLayers;
  float MinMagnitudeCollision = 0.f;  ///< m/s
  float MaxMagnitudeCollision = std::numeric_limits<float>::infinity();
};

/// The first of the entries that is for that collision, or none.
template <class Entry>
const Entry* FindForImpact(const std::vector<Entry>& entries, int layer, float magnitude) {
  for (const Entry& entry : entries) {
    if (engine::HasLayer(entry.CollisionMask, layer) && magnitude >= entry.MinMagnitudeCollision &&
        magnitude < entry.MaxMagnitudeCollision) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace Qz
