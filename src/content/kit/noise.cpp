/*
 * Builds smooth pseudo-random heights from an integer hash, with no tables and no stored state, so
 * equal arguments give equal results. Each lattice point hashes to a random slope, and a point's
 * height is a blend of the slopes at the four corners of its cell. The 3D form blends two such
 * planes, and the fractal form sums turned and shrunken layers.
 */
#include "content/kit/noise.h"

#include <cstdint>

namespace content {

using namespace engine;

namespace {

std::uint32_t Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps, so negative coordinates and seeds are fine here.
  std::uint32_t h = std::uint32_t(x) * 0x9E3779B1u + std::uint32_t(y) * 0x85EBCA77u + std::uint32_t(seed) * 0xC2B2AE3Du;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  h = (h ^ (h >> 12)) * 0x297A2D39u;
  return h ^ (h >> 15);
}

// Conversion to int cuts toward zero, so negative fractions need one less: -1.5 becomes -1, then
// -2, while -2 stays -2.
int Floor(float value) { return int(value) - int(value < float(int(value))); }
// The first and second derivatives are zero at 0 and 1, so neighbouring cells join without a
// crease.
float Ease(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

/// The height at (dx, dy) of a random slope through a lattice point.
float Slope(int x, int y, int seed, float dx, float dy) {
  constexpr float kScale = 1.f / 32768.f;
  const std::uint32_t h = Hash(x, y, seed);
  return (float(h & 0xFFFF) * kScale - 1.f) * dx + (float(h >> 16) * kScale - 1.f) * dy;
}

}  // namespace

// The 24 bits that remain fit a float exactly, so the result stays below 1.
float CellValue(int x, int y, int seed) { return float(Hash(x, y, seed) >> 8) / float(1 << 24); }

float Noise(Vec2 at, int seed) {
  constexpr float kToUnitRange = 1.7f;
  const int x = Floor(at.x), y = Floor(at.y);
  const float dx = at.x - float(x), dy = at.y - float(y), u = Ease(dx);
  const float low = glm::mix(Slope(x, y, seed, dx, dy), Slope(x + 1, y, seed, dx - 1.f, dy), u);
  const float high = glm::mix(Slope(x, y + 1, seed, dx, dy - 1.f), Slope(x + 1, y + 1, seed, dx - 1.f, dy - 1.f), u);
  return glm::mix(low, high, Ease(dy)) * kToUnitRange;
}

float Noise(Vec3 at, int seed) {
  constexpr int kSeedsPerSlice = 1013;
  const int slice = Floor(at.z);
  // Each slice is shifted, so that the zeros at the lattice points don't line up.
  const auto onSlice = [&](int z) { return Noise(Vec2{at} + CellValue(z, 0, seed), seed + z * kSeedsPerSlice); };
  // A slice depends only on its own z, so slice 1 is the same seen from below and above and the
  // height doesn't jump there.
  return glm::mix(onSlice(slice), onSlice(slice + 1), Ease(at.z - float(slice)));
}

float Fractal(Vec2 at, int octaves, int seed) {
  constexpr int kSeedsPerOctave = 131;
  float sum = 0.f, strength = 1.f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += Noise(at, seed + octave * kSeedsPerOctave) * strength;
    // Turns the point by about 37 degrees and doubles its length (1.6² + 1.2² = 4), so the
    // octaves' lattices don't line up.
    at = Vec2{at.x * 1.6f + at.y * 1.2f, at.y * 1.6f - at.x * 1.2f};
    strength *= 0.5f;
  }
  // The sum is not scaled back: three octaves can reach 1.75 times the range of one.
  return sum;
}

}  // namespace content
