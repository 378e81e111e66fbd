/*
 * Computes tiling noise pictures from integer hashes alone, so they come out the same on each run.
 * Smooth noise and scattered points are both read off lattices whose cells wrap around at a whole
 * period, which is what makes the pictures join at their edges. The ground recipes mix these
 * around zero, and Bake shifts the result to the middle of the range.
 */
#include "engine/render/gl/patterns.h"

namespace engine::gl {
namespace {

constexpr int kSize = 256;

/// A value in 0..1 for each cell of a lattice that repeats every `period` cells.
float Hash(Int2 cell, int period, int salt) {
  // The remainder of a negative number is negative, hence the second step: with a period of 9,
  // cell -1 becomes 8.
  const Int2 wrapped = (cell % period + period) % period;
  std::uint32_t bits = std::uint32_t(wrapped.x + 311 * wrapped.y + 96'731 * (salt + 16 * period)) * 0x9E3779B1u;
  bits = (bits ^ bits >> 15) * 0x85EBCA77u;
  bits = (bits ^ bits >> 13) * 0xC2B2AE3Du;
  // The upper 24 bits fit a float exactly, so the result stays below 1.
  return float(bits >> 8) / float(1 << 24);
}

/// Gradient noise, about -0.5..0.5.
float Noise(Vec2 uv, int period) {
  const Vec2 at = uv * float(period);
  const Int2 cell = glm::floor(at);
  const auto corner = [&](int x, int y) {
    const Int2 point = cell + Int2{x, y};
    return glm::dot(Vec2{Hash(point, period, 0), Hash(point, period, 1)} * 2.f - 1.f, at - Vec2(point));
  };
  const Vec2 t = glm::smoothstep(0.f, 1.f, at - Vec2(cell));
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
}

// Each octave has twice the cells and half the weight: from period 9, two octaves are 9 at 1 and
// 18 at 0.5. The noise is zero at its lattice points, and the shift keeps those of different
// octaves from coinciding.
float Octaves(Vec2 uv, int period, int count) {
  float sum = 0.f;
  for (int octave = 0; octave < count; ++octave)
    sum += Noise(uv + 0.37f * float(octave), period << octave) / float(1 << octave);
  return sum;
}

/// The nearest of some scattered points, one to a lattice cell.
struct Nearest {
  Vec2 offset;   ///< From that point, in cells.
  float border;  ///< How much further the second nearest is.
  float tone;    ///< -0.5..0.5, its own.
};

Nearest NearestPoint(Vec2 uv, int period) {
  const Vec2 at = uv * float(period);
  Nearest nearest{};
  float first = 9.f, second = 9.f;
  for (int i = 0; i < 9; ++i) {
    const Int2 cell = Int2(glm::floor(at)) + Int2{i % 3 - 1, i / 3 - 1};
    const Vec2 offset = at - Vec2(cell) - Vec2{Hash(cell, period, 2), Hash(cell, period, 3)};
    const float distance = glm::length(offset);
    // Must come before `first` changes. With 0.5 and 0.8 so far, a distance of 0.3 moves 0.5 to
    // second place, and 0.6 would itself become second.
    second = std::min(second, std::max(first, distance));
    if (distance >= first) continue;
    first = distance;
    nearest = {offset, 0.f, Hash(cell, period, 4) - 0.5f};
  }
  nearest.border = second - first;
  return nearest;
}

float Grass(Vec2 uv) { return 0.55f * Octaves(uv, 9, 2) + 0.3f * NearestPoint(uv, 44).tone + 0.35f * Noise(uv, 96); }

float Grit(Vec2 uv) {
  const Nearest pebble = NearestPoint(uv, 30);
  // From about -0.16 to 0.4. Cells below 0.1 stay without a pebble, which is a little under half
  // of them.
  const float radius = 0.12f + 0.55f * pebble.tone;
  const float distance = glm::length(pebble.offset);
  const float stone = radius > 0.1f ? SmoothStep(radius + 0.06f, radius - 0.06f, distance) : 0.f;
  const float shadow = radius > 0.1f ? SmoothStep(radius + 0.15f, radius, glm::length(pebble.offset + 0.1f)) : 0.f;
  return glm::mix(0.3f * Octaves(uv, 12, 4) + 0.14f * NearestPoint(uv, 64).tone - 0.25f * shadow, 0.33f, stone);
}

float Rock(Vec2 uv) {
  const Nearest slab = NearestPoint(uv + 0.015f * Noise(uv, 20), 11);
  const float crack = SmoothStep(0.07f, 0.f, slab.border) * SmoothStep(-0.15f, 0.15f, Noise(uv, 7));
  return 0.4f * slab.tone + 0.22f * slab.offset.y + 0.15f * Octaves(uv, 24, 2) - 0.22f * crack;
}

template <class Channels>
Bitmap Bake(Channels channelsAt) {
  Bitmap bitmap(Int2{kSize});
  for (int y = 0; y < kSize; ++y) {
    // The coordinates stop one pixel short of 1, where the next tile begins.
    for (int x = 0; x < kSize; ++x)
      bitmap.Set(x, y, channelsAt(Vec2(x, y) / float(kSize)) + Colour{0.5f, 0.5f, 0.5f, 0.5f});
  }
  return bitmap;
}

}  // namespace

Bitmap MakeGroundPatterns() {
  return Bake([](Vec2 uv) { return Colour{Grass(uv), Grit(uv), Rock(uv), 0.8f * Octaves(uv, 4, 4)}; });
}

Bitmap MakeNoise() {
  return Bake([](Vec2 uv) {
    // The second channel is shifted by about 3 of the 256 pixels.
    return Colour{0.8f * Octaves(uv, 5, 5), 0.8f * Octaves(uv + 0.012f, 5, 4), Octaves(uv, 14, 2),
                  Octaves(uv + 0.5f, 13, 2)};
  });
}

}  // namespace engine::gl
