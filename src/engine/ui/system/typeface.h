// The font files: what text layout and the atlas need of them.
#pragma once

#include "engine/ui/font.h"

namespace engine {

struct Glyph {
  Font font = Font::kMedium;
  unsigned index = 0;
  float advance = 0.f;  ///< In ems.
};

struct GlyphPicture {
  Bitmap pixels;   ///< White.
  Int2 corner{0};  ///< Its bottom left, in pixels from the pen on the baseline.
};

/// A character that `font` lacks comes from the icons, or is a question mark.
Glyph FindGlyph(Font font, char32_t character);
/// `spread` widens the shape by that many pixels all round, for an outline.
GlyphPicture PaintGlyph(const Glyph& glyph, float pixelsPerEm, float spread = 0.f);

}  // namespace engine
