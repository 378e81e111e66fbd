#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

constexpr bool HasLayer(LayerMask mask, int layer) { return (mask >> layer) & 1; }

}  // namespace engine
