/*
 * Finds glyphs in the font files with FreeType and paints them into bitmaps. FontShelf holds the
 * library, the faces opened so far and the caches of glyphs and sprites, all shared by the
 * functions here. FindGlyph settles which font and index stand for a character, and PaintGlyph
 * renders that choice at a given pixel size. GlyphSprite joins the two for icons, and paints only
 * when its callback is run.
 */
#include "engine/ui/system/typeface.h"

#include <ft2build.h>

#include "engine/platform/device.h"
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

namespace engine {
namespace {

// Indexed by the value of Font, so the order must match that enum.
constexpr std::array kFontFiles{"fonts/Inter-Medium.otf", "fonts/Inter-Bold.otf", "fonts/Inter-Black.otf",
                                "fonts/Inter-BlackItalic.otf", "fonts/MaterialIcons-Regular.ttf"};
constexpr float kSubpixels = 64.f;
constexpr float kIconUnits = 48.f;

/// Fonts never change, so they stay open for as long as the program runs.
class FontShelf {
 public:
  FontShelf() { FT_Init_FreeType(&library_); }
  ~FontShelf() { FT_Done_FreeType(library_); }

  static FontShelf& Get() {
    static FontShelf shelf;
    return shelf;
  }

  FT_Library Library() const { return library_; }
  FT_Face Face(Font font) {
    // A reference into the array, so that FT_New_Face fills the slot and the next call finds the
    // face open.
    FT_Face& face = faces_[size_t(font)];
    if (face) return face;
    const std::string file = ShippedFile(kFontFiles[size_t(font)]).string();
    if (FT_New_Face(library_, file.c_str(), 0, &face)) throw Fault("cannot read the font " + file);
    return face;
  }

  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::unordered_map<std::uint64_t, SpritePtr> sprites;

 private:
  FT_Library library_ = nullptr;
  std::array<FT_Face, kFontFiles.size()> faces_{};
};

// The character fills the low 32 bits and the font sits above them, so no two pairs share a key.
std::uint64_t KeyOf(Font font, char32_t character) { return std::uint64_t(font) << 32 | character; }

Glyph LoadGlyph(Font font, char32_t character) {
  if (!HasGlyph(font, character)) {
    // The recursion ends because '?' is expected in the bold font or, failing that, in the icons.
    return HasGlyph(Font::kIcons, character) ? LoadGlyph(Font::kIcons, character) : LoadGlyph(Font::kBold, '?');
  }
  const FT_Face face = FontShelf::Get().Face(font);
  const unsigned index = FT_Get_Char_Index(face, character);
  FT_Fixed advance = 0;
  // Unscaled advances come in font units: 1400 of 2800 units per em give 0.5.
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  return {font, index, float(advance) / float(face->units_per_EM)};
}

void Widen(FT_Glyph& shape, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(FontShelf::Get().Library(), &stroker)) return;
  FT_Stroker_Set(stroker, FT_Fixed(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Replaces the shape with its outer border and frees the old one. If no stroker could be made,
  // the shape stays as it was.
  FT_Glyph_StrokeBorder(&shape, stroker, false, true);
  FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& drawn) {
  const Int2 size{drawn.bitmap.width, drawn.bitmap.rows};
  GlyphPicture picture{Bitmap(size), {drawn.left, drawn.top - size.y}};
  for (int y = 0; y < size.y; ++y) {
    // FreeType's first row is the top one, whereas row 0 of the picture is the lowest. A glyph
    // with its top at 20 and 26 rows has its corner at -6, below the baseline.
    const unsigned char* row = drawn.bitmap.buffer + (size.y - 1 - y) * drawn.bitmap.pitch;
    for (int x = 0; x < size.x; ++x) picture.pixels.At(x, y) = {255, 255, 255, row[x]};
  }
  return picture;
}

}  // namespace

bool HasGlyph(Font font, char32_t character) { return FT_Get_Char_Index(FontShelf::Get().Face(font), character) != 0; }

Glyph FindGlyph(Font font, char32_t character) {
  auto& glyphs = FontShelf::Get().glyphs;
  const auto found = glyphs.find(KeyOf(font, character));
  // The key holds the font that was asked for, the glyph the one that had the character, so a
  // fallback is searched for once.
  return found != glyphs.end() ? found->second : glyphs[KeyOf(font, character)] = LoadGlyph(font, character);
}

GlyphPicture PaintGlyph(const Glyph& glyph, float pixelsPerEm, float spread) {
  const FT_Face face = FontShelf::Get().Face(glyph.font);
  FT_Glyph shape = nullptr;
  // At 72 dots per inch a point is a pixel, so 24 pixels are passed as 1536. The face is shared,
  // so the size has to be set before each load.
  if (FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelsPerEm * kSubpixels), 72, 72) ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
    return {};
  }
  if (spread > 0.f) Widen(shape, spread);
  GlyphPicture picture;
  // On success the outline is freed and `shape` becomes the bitmap glyph; on failure it is still
  // the outline. FT_Done_Glyph is right for both.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) picture = ToPicture(*FT_BitmapGlyph(shape));
  FT_Done_Glyph(shape);
  return picture;
}

SpritePtr GlyphSprite(Font font, char32_t character) {
  SpritePtr& sprite = FontShelf::Get().sprites[KeyOf(font, character)];
  const auto paint = [font, character](Int2 pixels) {
    // One em spans the shorter side, and the baseline lies on the bottom edge of the bitmap.
    const GlyphPicture picture = PaintGlyph(FindGlyph(font, character), float(std::min(pixels.x, pixels.y)));
    Bitmap square(pixels, kWhite.WithAlpha(0.f));
    square.Blit(picture.pixels, picture.corner);
    return square;
  };
  if (!sprite) sprite = std::make_shared<Sprite>(Sprite{.size = Vec2{kIconUnits}, .paint = paint});
  return sprite;
}

}  // namespace engine
