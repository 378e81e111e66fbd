#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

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

/// Colours along 0..1, blended between neighbouring keys; before the first key and after the last it holds their
/// colours. Without keys it is white.
///
///     const Gradient goodness = Gradient::Even({kRed, kAmber, kGreen});
///     bar.colour = goodness.At(bar.Fill());
struct Gradient {
  struct Key {
    float at = 0.f;  ///< 0..1, rising from key to key.
    Colour colour;
  };
  std::vector<Key> keys;

  /// The colours spread evenly from 0 to 1.
  static Gradient Even(std::initializer_list<Colour> colours);
  Colour At(float t) const;
};

}  // namespace engine
