/*
 * Packs painted glyphs and small sprites into one square sheet and remembers where each lies. Both
 * Find methods paint on a miss and pass the picture to Insert, which takes a place from Reserve
 * and copies the pixels in. Places are not given back one by one: space returns only when MakeRoom
 * resets the sheet, after which patches must be looked up again. EndFrame advances the frame count
 * that ages the large sprites' own textures.
 */
#include "engine/ui/system/atlas.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
constexpr int kLargestSharedSprite = 384;
constexpr int kFramesKeptUnused = 120;
constexpr float kSizeSteps = 4.f;  ///< Glyphs are told apart by quarter pixels.
constexpr float kLargestGlyph = 360.f;

}  // namespace

Atlas::Atlas() : texture_(Bitmap{}) { Reset(kFirstSide); }

void Atlas::Reset(int side) {
  if (texture_.Size().x == side) {
    texture_.Edit().Fill(kClear);
  } else {
    texture_.Edit() = Bitmap({side, side});
  }
  // One span at height 0 over the full width means an empty sheet. This must precede the Insert of
  // the white patch below.
  skyline_.assign(1, {0, 0, side});
  glyphs_.clear();
  // Sprites with their own texture do not lie on the sheet, so they survive.
  std::erase_if(sprites_, [](const auto& entry) { return !entry.second.own; });
  overflowed_ = wasted_ = false;
  white_ = Insert(Bitmap({2, 2}, kWhite), true);
}

void Atlas::MakeRoom() {
  const int side = texture_.Size().x;
  Reset(wasted_ ? side : std::min(side * 2, kLargestSide));
}

void Atlas::EndFrame() {
  ++frame_;
  std::erase_if(sprites_, [&](const auto& entry) {
    const SpriteEntry& sprite = entry.second;
    if (sprite.sprite.expired()) {
      // The entry goes, but its pixels still take up the sheet. MakeRoom reads this flag to tell
      // whether clearing at the same size can help.
      wasted_ |= !sprite.own;
      return true;
    }
    // Shared sprites are not aged, as forgetting one would free no space.
    return sprite.own && frame_ - sprite.lastUse > kFramesKeptUnused;
  });
}

// With spans of height 50 for x 0 to 100 and height 20 from there to 1024, a 60 by 30 picture goes
// to (100, 20). Its top is then at 50, so its span joins the first: height 50 up to 160, and 20
// beyond.
std::optional<Int2> Atlas::Reserve(Int2 size) {
  const int side = texture_.Size().x;
  std::optional<Int2> best;
  size_t under = 0;  // The first span below the best place.
  for (size_t first = 0; first < skyline_.size() && skyline_[first].x + size.x <= side; ++first) {
    const int x = skyline_[first].x;
    int y = 0;
    // The picture rests on the highest span beneath it. Gaps over lower ones are lost until the
    // next Reset.
    for (size_t i = first; i < skyline_.size() && skyline_[i].x < x + size.x; ++i) y = std::max(y, skyline_[i].y);
    // Strictly lower, so the leftmost of equal places wins.
    if (y + size.y <= side && (!best || y < best->y)) {
      best = Int2{x, y};
      under = first;
    }
  }
  if (!best) return {};

  // The picture's top replaces the spans that it covers, and trims the one that it covers in part.
  const int end = best->x + size.x;
  size_t past = under;
  while (past < skyline_.size() && skyline_[past].x + skyline_[past].width <= end) ++past;
  if (past < skyline_.size() && skyline_[past].x < end) {
    skyline_[past].width -= end - skyline_[past].x;
    skyline_[past].x = end;
  }
  const auto at = skyline_.erase(skyline_.begin() + std::ptrdiff_t(under), skyline_.begin() + std::ptrdiff_t(past));
  skyline_.insert(at, {best->x, best->y + size.y, size.x});
  for (size_t i = 1; i < skyline_.size();) {
    if (skyline_[i - 1].y != skyline_[i].y) {
      ++i;
      continue;
    }
    skyline_[i - 1].width += skyline_[i].width;
    skyline_.erase(skyline_.begin() + std::ptrdiff_t(i));
  }
  return best;
}

Atlas::Patch Atlas::Insert(const Bitmap& picture, bool repeatEdge) {
  const Int2 size = picture.Size();
  // A picture without pixels gets an empty patch but does not count as overflow, or it would make
  // the sheet grow for nothing.
  if (size.x <= 0 || size.y <= 0) return {};
  const std::optional<Int2> corner = Reserve(size + 2);
  overflowed_ |= !corner;
  if (!corner) return {};

  Bitmap& sheet = texture_.Edit(*corner, size + 2);
  for (int y = -1; y <= size.y; ++y) {
    for (int x = -1; x <= size.x; ++x) {
      Pixel pixel = picture.At(Clamp(x, 0, size.x - 1), Clamp(y, 0, size.y - 1));
      // The rim keeps the edge's colour and loses only its alpha, so filtering fades the edge
      // without tinting it.
      if (!repeatEdge && !picture.Contains(x, y)) pixel.a = 0;
      sheet.At(corner->x + x + 1, corner->y + y + 1) = pixel;
    }
  }
  // An edge fades into a clear rim, but only as far as its middle: beyond that the filter would read the neighbour.
  const float rim = repeatEdge ? 0.f : 0.5f;
  const Rect area{Vec2{-rim}, Vec2(size) + rim};
  const Vec2 origin(*corner + 1), side(texture_.Size());
  return {&texture_, {(origin + area.min) / side, (origin + area.max) / side}, area};
}

// Above 360 pixels per em a glyph is painted smaller and its box scaled back up: at 720 the
// reduction is 0.5, and the final division doubles the box.
Atlas::Patch Atlas::Find(const Glyph& glyph, float pixelsPerEm, float spread) {
  const float reduction = std::min(1.f, kLargestGlyph / pixelsPerEm);
  const int sizeStep = std::max(1, RoundToInt(pixelsPerEm * reduction * kSizeSteps));
  // Limited to 255 to stay within its eight bits of the key, between the size step above and the
  // font below.
  const int spreadStep = Clamp(RoundToInt(spread * reduction * kSizeSteps), 0, 255);
  const std::uint64_t key =
      std::uint64_t(glyph.index) << 32 | unsigned(sizeStep << 16 | spreadStep << 8 | int(glyph.font));
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    const GlyphPicture picture = PaintGlyph(glyph, float(sizeStep) / kSizeSteps, float(spreadStep) / kSizeSteps);
    // A glyph that found no room is remembered too, as an empty patch, and is tried again only
    // after a Reset.
    entry->second = Insert(picture.pixels, false);
    entry->second.pixels.min += picture.corner;
    entry->second.pixels.max += picture.corner;
  }
  const Patch& patch = entry->second;
  return {patch.texture, patch.uv, {patch.pixels.min / reduction, patch.pixels.max / reduction}};
}

Atlas::Patch Atlas::Find(const SpritePtr& sprite, Int2 pixels) {
  SpriteEntry& entry = sprites_[{sprite.get(), pixels.x, pixels.y}];
  entry.lastUse = frame_;
  if (!entry.sprite.expired()) return entry.patch;
  // New, or left by a sprite that is gone and whose address this one has now.
  wasted_ |= entry.patch.texture == &texture_;
  entry.sprite = sprite;
  entry.own.reset();
  Bitmap picture = sprite->paint(pixels);
  if (std::max(picture.Width(), picture.Height()) <= kLargestSharedSprite) return entry.patch = Insert(picture, true);
  entry.own = std::make_unique<Texture>(std::move(picture));
  return entry.patch = {entry.own.get(), {{0, 0}, {1, 1}}};
}

}  // namespace engine
