/*
 * Keeps a picture as rows of four-byte pixels, bottom row first, and does its blending, filtered
 * reading, copying and saving. Colours are floats while being worked on and are rounded to bytes
 * whenever they are stored.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

#include <fstream>

namespace engine {

Bitmap::Bitmap(Int2 size, Colour fill) : size_(glm::max(size, 0)), pixels_(size_.x * size_.y, ToPixel(fill)) {}

void Bitmap::Blend(int x, int y, Colour colour) {
  if (colour.a <= 0.f) return;
  const Colour under = Get(x, y);
  const float showing = under.a * (1.f - colour.a);
  const float alpha = colour.a + showing;
  // Colours are weighted by opacity, then divided by the total, since they are stored
  // unmultiplied. The early return keeps alpha above 0 here.
  Set(x, y, ((colour * colour.a + under * showing) * (1.f / alpha)).WithAlpha(alpha));
}

Colour Bitmap::Sample(Vec2 uv) const {
  if (pixels_.empty()) return kClear;
  // Pixel centres lie at halves: in a width of 4, u = 0.125 gives 0.125 * 4 - 0.5 = 0, exactly
  // pixel 0.
  const Vec2 at = glm::clamp(uv * Vec2(size_) - 0.5f, Vec2{0}, Vec2(size_ - 1));
  const Int2 low{at};
  const Int2 high = glm::min(low + 1, size_ - 1);
  const Vec2 t = at - Vec2(low);
  return Lerp(Lerp(Get(low.x, low.y), Get(high.x, low.y), t.x), Lerp(Get(low.x, high.y), Get(high.x, high.y), t.x),
              t.y);
}

void Bitmap::Fill(Colour colour) { std::ranges::fill(pixels_, ToPixel(colour)); }

void Bitmap::Blit(const Bitmap& source, Int2 corner) {
  const Int2 begin = glm::max(corner, 0);
  const Int2 end = glm::min(corner + source.size_, size_);
  if (end.x <= begin.x) return;
  for (int y = begin.y; y < end.y; ++y) {
    std::copy_n(&source.At(begin.x - corner.x, y - corner.y), end.x - begin.x, &At(begin.x, y));
  }
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  if (pixels_.empty()) return false;
  std::vector<Pixel> topDown;
  topDown.reserve(pixels_.size());
  // PNG starts with the top row.
  for (int y = size_.y - 1; y >= 0; --y) topDown.insert(topDown.end(), &At(0, y), &At(0, y) + size_.x);

  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  // Flushing brings out write errors that buffering would hide until after the return.
  return out && stbi_write_png_to_func(write, &out, size_.x, size_.y, 4, topDown.data(), 0) && out.flush();
}

}  // namespace engine
