/*
 * Spreads colours evenly into gradient keys and blends linearly between the two keys around a
 * position.
 */
#include "engine/core/colour.h"

#include <algorithm>

namespace engine {

Gradient Gradient::Even(std::initializer_list<Colour> colours) {
  Gradient gradient;
  // Three colours give 0.5, so keys at 0, 0.5 and 1; a single one sits at 0.
  const float step = colours.size() > 1 ? 1.f / float(colours.size() - 1) : 0.f;
  for (const Colour& colour : colours) gradient.keys.push_back({float(gradient.keys.size()) * step, colour});
  return gradient;
}

Colour Gradient::At(float t) const {
  if (keys.empty()) return kWhite;
  const auto above = std::ranges::find_if(keys, [t](const Key& key) { return key.at > t; });
  if (above == keys.begin()) return keys.front().colour;
  if (above == keys.end()) return keys.back().colour;
  const Key& below = *(above - 1);
  // At 0.125 between keys at 0 and 0.5, the share is 0.25.
  const float share = (t - below.at) / std::max(above->at - below.at, 1e-6f);
  return below.colour * (1.f - share) + above->colour * share;
}

}  // namespace engine
