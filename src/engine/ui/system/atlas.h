#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/system/typeface.h"

namespace engine {

/// One texture for all the glyphs and small sprites in use, so that a screen is a few draw calls. Things are painted
/// into it when first asked for. Large sprites get textures of their own, which are dropped when no longer shown.
class Atlas {
 public:
  struct Patch {
    const Texture* texture = nullptr;
    Rect uv;
    Rect pixels;  ///< For a glyph: where it lies from the pen.
  };

  Atlas();

  Patch White() const { return white_; }
  Patch Find(const Glyph& glyph, float pixelsPerEm, float spread);
  Patch Find(const SpritePtr& sprite, Int2 pixels);

  /// Something did not fit, and was left out.
  bool Overflowed() const { return overflowed_; }
  /// Starts afresh: at the same size if some of it was taken by sprites that are gone, else larger if it may be.
  /// Every Patch becomes void.
  void MakeRoom();
  void EndFrame();

 private:
  /// A stretch of the skyline: below `y`, the sheet is taken from `x` for `width` pixels.
  struct Span {
    int x, y, width;
  };
  struct SpriteEntry {
    /// Expired once the sprite is gone: its address in the key may then be another sprite's. The atlas does not keep
    /// sprites alive, since every scene makes its own.
    std::weak_ptr<const Sprite> sprite;
    Patch patch;
    std::unique_ptr<Texture> own;
    int lastUse = 0;
  };

  void Reset(int side);
  /// The lowest place on the skyline, leftmost first, where a picture of that size rests.
  std::optional<Int2> Reserve(Int2 size);
  /// Surrounds the picture by a pixel for the filter to read: a copy of its edge, or else clear.
  Patch Insert(const Bitmap& picture, bool repeatEdge);

  Texture texture_;
  std::vector<Span> skyline_;  ///< From left to right.
  std::unordered_map<std::uint64_t, Patch> glyphs_;
  std::map<std::tuple<const Sprite*, int, int>, SpriteEntry> sprites_;
  Patch white_;
  int frame_ = 0;
  bool overflowed_ = false;
  bool wasted_ = false;  ///< Part of the sheet holds sprites that are gone.
};

}  // namespace engine
