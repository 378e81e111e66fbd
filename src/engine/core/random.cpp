/*
 * Steps a 64-bit state and scrambles it into random words; the other draws are built on Next(), so
 * the order and number of calls decide what follows.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64: any seed is a good one, also 0 and its neighbours.
std::uint32_t Random::Next() {
  std::uint64_t bits = (state_ += 0x9E3779B97F4A7C15u);
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
  return std::uint32_t((bits ^ (bits >> 31)) >> 32);
}

// A float holds 24 bits exactly; with more, the highest draws would round up to 1.
float Random::Value() { return float(Next() >> 8) / float(1 << 24); }

int Random::Range(int low, int end) {
  if (end <= low) return low;
  const auto count = std::uint64_t(std::int64_t(end) - low);
  // Scales the draw instead of taking a remainder: with 6 values, 0x80000000 gives offset 3.
  return int(low + std::int64_t((Next() * count) >> 32));
}

// Points in the corners are drawn again, which keeps the spread even but makes the number of draws
// vary.
Vec2 Random::InCircle() {
  while (true) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1.f) return point;
  }
}

Vec3 Random::InSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (LengthSquared(point) <= 1.f) return point;
  }
}

Random& Dice() {
  static Random dice(1);
  return dice;
}

}  // namespace engine
