/*
 * Works out a slope for each key once, then evaluates a cubic between the two keys around a time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {
namespace {

float Incline(Curve::Key from, Curve::Key to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.f;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)), slopes_(keys_.size()) {
  if (keys_.size() < 2) return;
  const size_t last = keys_.size() - 1;
  slopes_[0] = Incline(keys_[0], keys_[1]);
  slopes_[last] = Incline(keys_[last - 1], keys_[last]);
  for (size_t i = 1; i < last; ++i) {
    // The harmonic mean, and flat at a peak, is what keeps the curve between its keys.
    const float before = Incline(keys_[i - 1], keys_[i]), after = Incline(keys_[i], keys_[i + 1]);
    // Slopes of 1 and 3 give 1.5, nearer the gentler one; opposite signs or a level side give 0.
    slopes_[i] = before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
  }
}

float Curve::At(float time) const {
  if (keys_.empty()) return 0.f;
  // Negated so that NaN also ends here instead of reaching the search.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The first key later than `time`; the checks above keep it between 1 and the last index.
  const auto next = size_t(std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin());
  const Key from = keys_[next - 1], to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span, rest = 1.f - t;
  const float eased = from.value + (to.value - from.value) * t * t * (3.f - 2.f * t);
  // The added term is 0 at both keys and bends the ease to their slopes.
  return eased + span * t * rest * (slopes_[next - 1] * rest - slopes_[next] * t);
}

}  // namespace engine
