#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine. Content keeps its own, with a fixed seed, so that
/// the world looks the same in every run; gameplay draws from Dice().
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint32_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// From `low` up to, but not including, `end`; `low` when that range is empty.
  int Range(int low, int end);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InCircle();
  Vec3 InSphere();

 private:
  std::uint64_t state_;
};

/// The run's own generator, seeded when the runtime starts.
Random& Dice();

}  // namespace engine
