#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Red, green, blue and opacity in 0..1, as a colour picker shows them (sRGB, not premultiplied).
struct Colour {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Lighter above 1, darker below; opacity is kept.
  constexpr Colour Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }

  bool operator==(const Colour&) const = default;
  constexpr Colour operator+(Colour o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Colour operator-(Colour o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Colour operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

/// From 0xRRGGBB.
constexpr Colour Rgb(std::uint32_t hex, float alpha = 1.f) {
  return {float((hex >> 16) & 255) / 255.f, float((hex >> 8) & 255) / 255.f, float(hex & 255) / 255.f, alpha};
}

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kClear{0, 0, 0, 0};

}  // namespace engine
