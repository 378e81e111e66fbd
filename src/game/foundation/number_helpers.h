// Shorthands for numbers.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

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

/// The two ways the game writes gold, tokens, gear and XP. Every screen goes through these, so that one number reads
/// the same everywhere.
namespace MoneyText {

/// What the player has, at a glance: below 1000 the whole number (halves to even), from 1000 thousands with one
/// decimal and "K" (12345 as 12.3K).
inline std::string Balance(float value) {
  if (value >= 1000.f) return fmt::format("{:.1f}K", value / 1000.f);
  return std::to_string(engine::RoundToInt(value));
}

/// An exact amount: a price, a reward, a pay. Thousands are grouped by "." (11000 as 11.000, 950 as 950).
inline std::string Amount(std::int64_t value) {
  if (value < 0) return "-" + Amount(-value);
  if (value < 1000) return std::to_string(value);
  return Amount(value / 1000) + fmt::format(".{:03}", value % 1000);
}

/// A price on a button of few letters: below 1000 the number, from 1000 thousands with at most one decimal and "K"
/// (1500 as 1.5K, 10000 as 10K).
inline std::string Short(int value) {
  if (value < 1000) return std::to_string(value);
  const int tenths = value / 100;
  return tenths % 10 == 0 ? fmt::format("{}K", tenths / 10) : fmt::format("{}.{}K", tenths / 10, tenths % 10);
}

}  // namespace MoneyText
