// Shorthands for numbers.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace MathExtentions {

/// Wraps into minValue..maxValue, both included. An empty range gives minValue.
inline int Repeat(int value, int minValue, int maxValue) {
  const std::int64_t length = std::int64_t{maxValue} - minValue + 1;
  if (length <= 0) return minValue;
  return int(minValue + ((std::int64_t{value} - minValue) % length + length) % length);
}
inline float Clamp(float value, float minValue = 0.f, float maxValue = 1.f) {
  return engine::Clamp(value, minValue, maxValue);
}

}  // namespace MathExtentions

namespace FloatExtentions {

inline float ClampV2(float value, engine::Vec2 limits) { return engine::Clamp(value, limits.x, limits.y); }
inline float Clamp0101(float value) { return engine::Clamp(value, -1.f, 1.f); }

}  // namespace FloatExtentions

namespace MathfHelpers {

/// Takes one whole turn off an angle beyond a whole turn, then clamps it.
inline float ClampAngle(float angle, float min, float max) {
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  return engine::Clamp(angle, min, max);
}

}  // namespace MathfHelpers
