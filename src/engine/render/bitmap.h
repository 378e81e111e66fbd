#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/colour.h"

namespace engine {

/// A Colour in four bytes.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Colour c) {
  const auto byte = [](float value) { return std::uint8_t(value > 0.f ? std::min(value, 1.f) * 255.f + 0.5f : 0.f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
inline Colour ToColour(Pixel p) { return Colour{float(p.r), float(p.g), float(p.b), float(p.a)} * (1.f / 255.f); }

/// A picture in memory. Row 0 is the bottom one, as on the screen.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Int2 size, Colour fill = kClear);

  Int2 Size() const { return size_; }
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }

  // The place must be inside.
  Pixel& At(int x, int y) { return pixels_[y * size_.x + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * size_.x + x]; }
  Colour Get(int x, int y) const { return ToColour(At(x, y)); }
  void Set(int x, int y, Colour colour) { At(x, y) = ToPixel(colour); }
  /// Lays `colour` over what is there, by its opacity.
  void Blend(int x, int y, Colour colour);

  /// Filtered between pixels; (0, 0) to (1, 1) spans the picture and the edges continue outside it.
  Colour Sample(Vec2 uv) const;
  void Fill(Colour colour);
  /// Copies `source` in with its bottom left at `corner`. What falls outside is dropped.
  void Blit(const Bitmap& source, Int2 corner);

  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }

  /// False when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  Int2 size_{0, 0};
  std::vector<Pixel> pixels_;
};

}  // namespace engine
