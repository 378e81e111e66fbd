/*
 * Paints the textures that go on a car: finishes, decals, tyre walls, rim covers, skid marks and
 * broken glass. Decals and covers are small vector drawings that PaintAll runs one by one, while
 * walls, skid marks and glass are filled pixel by pixel. The order of each returned list matters,
 * because an item is known by its place in it. Nothing is kept between calls, so each call makes
 * new textures.
 */
#include "content/vehicles/items/paint_items.h"

#include "content/kit/mesh/palette.h"
#include "content/kit/noise.h"
#include "content/kit/ui/painter.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "game/vehicles/facade/colour_table.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using ui::Painter;
using ui::Path;

namespace {

using Drawing = void (*)(Painter&);

/// Drawings span -50..50.
Textures PaintAll(std::initializer_list<Drawing> drawings, int pixels) {
  Textures pictures;
  for (const Drawing draw : drawings) {
    Painter painter(Int2{pixels}, Vec2{100});
    // The canvas is 100 units wide whatever the pixel count, and moving the origin to its middle
    // gives the drawings their -50..50. In them y runs upwards.
    painter.At(Vec2{50}, 1.f, [&] { draw(painter); });
    pictures.push_back(std::make_shared<Texture>(painter.Finish(), TextureOptions{.mipmaps = true}));
  }
  return pictures;
}

void Outlined(Painter& p, const Path& path, Colour colour) {
  // The stroke goes first so that the fill hides its inner half, leaving about 3 of the 6 units as
  // an outline.
  p.Stroke(path, 6, kSoot);
  p.Fill(path, colour);
}

void Turned(Painter& p, int count, const std::function<void()>& draw) {
  // A count of 4 draws at 0, 90, 180 and 270 degrees; the full turn is left out because it would
  // repeat the first.
  for (int i = 0; i < count; ++i) p.At({}, Vec2{1}, 360.f * float(i) / float(count), draw);
}

void Star(Painter& p) {
  p.Stroke(Path::Circle({}, 43), 7, kChalk);
  p.Fill(Path::Star({}, 40, 15.5f), kChalk);
}

void Flames(Painter& p) {
  // The three points given twice are the tips of the tongues, which trail towards -x. The gradient
  // follows them, from red at the tips to yellow at the root.
  const Path tongues = Path::Polygon({{48, -18},
                                      {48, 16},
                                      {20, 26},
                                      {-30, 24},
                                      {-30, 24},
                                      {6, 12},
                                      {-14, 4},
                                      {-49, 6},
                                      {-49, 6},
                                      {-16, -8},
                                      {8, -6},
                                      {-4, -16},
                                      {-34, -20},
                                      {-34, -20},
                                      {10, -28}})
                           .Smoothed();
  p.Stroke(tongues, 2, kBarnRed);
  p.Fill(tongues, ui::Linear({-30, 0}, kRed, {36, 0}, kYellow));
}

void RaceNumber(Painter& p) {
  Outlined(p, Path::Circle({}, 44), kChalk);
  // One outline makes the digit seven.
  p.Fill(Path::Polygon({{-20, 26}, {22, 26}, {22, 16}, {0, -29}, {-14, -29}, {7, 14}, {-20, 14}}), kSoot);
}

void Stripes(Painter& p) {
  // The stripes start at 18, 5 and -8 and are 10 tall, which leaves gaps of 3 and centres the set
  // between 18 and -18.
  for (float y = 18; const Colour colour : {kYellow, kOrange, kBarnRed}) {
    p.Fill(Path::Polygon({{-42, y}, {49, y}, {42, y - 10}, {-49, y - 10}}), colour);
    y -= 13;
  }
}

void Peaks(Painter& p) {
  // The sun comes first, so that the mountains cover its lower part.
  p.Fill(Path::Circle({18, 16}, 17), kYellow);
  Outlined(p, Path::Polygon({{-45, -24}, {-12, 28}, {8, -2}, {20, 10}, {45, -24}}), kNavy);
  // The snow's outer corners lie on the flanks of the summit at (-12, 28): at x = 0 the right
  // flank is at y = 10. Move the mountain and the cap has to move with it.
  p.Fill(Path::Polygon({{-12, 28}, {0, 10}, {-7, 14}, {-13, 6}, {-18, 13}, {-24, 9}}), kChalk);
}

void Bolt(Painter& p) {
  Outlined(p, Path::Polygon({{16, 45}, {-26, -6}, {-3, -6}, {-16, -45}, {26, 10}, {4, 10}}), kYellow);
}

void Paw(Painter& p) {
  p.Fill(Path::Polygon({{0, 20}, {40, -34}, {14, -40}, {0, -30}, {-14, -40}, {-40, -34}}).Smoothed(), kSoot);
  for (const Vec2& toe : {Vec2{-33, 8}, Vec2{-13, 28}, Vec2{13, 28}, Vec2{33, 8}})
    p.Fill(Path::Ellipse(toe, {10, 14}), kSoot);
}

void Chequers(Painter& p) {
  // Eight squares by four, 12 units each, reach from -48 to 48 across and -24 to 24 up. For
  // negative odd sums the remainder is -1, which still counts as true, so the pattern runs
  // unbroken through the middle.
  for (int x = -4; x < 4; ++x) {
    for (int y = -2; y < 2; ++y)
      p.Fill(Path::Box(Vec2(x, y) * 12.f, Vec2(x + 1, y + 1) * 12.f), (x + y) % 2 ? kSoot : kChalk);
  }
}

void Roundel(Painter& p) {
  // Radii of 46, 31 and 16, the largest first, since each disc covers the middle of the one
  // before.
  for (float radius = 46; const Colour colour : {kNavy, kChalk, kRed}) {
    p.Fill(Path::Circle({}, radius), colour);
    radius -= 15;
  }
}

void PineBadge(Painter& p) {
  Outlined(p, Path::Polygon({{-36, 42}, {36, 42}, {36, -18}, {0, -46}, {-36, -18}}).Rounded(9), kCream);
  p.Fill(Path::Box({-4, -30}, {4, -10}), kBark);
  // Three tiers from the bottom up, each narrower than the last: half widths of 25.4, 20.9 and
  // 16.7. Each tip rises past the next tier's base, so no gap shows between them, and the lowest
  // tier hides the top of the trunk.
  for (const float y : {-18.f, -3.f, 11.f})
    p.Fill(Path::Polygon({{-20 + y * 0.3f, y}, {20 - y * 0.3f, y}, {0, y + 25}}), kNeedles);
}

void Compass(Painter& p) {
  p.Stroke(Path::Circle({}, 31), 4, kChalk);
  Turned(p, 4, [&] {
    p.Fill(Path::Polygon({{0, 0}, {0, 48}, {-10, 10}}), kChalk);
    p.Fill(Path::Polygon({{0, 0}, {0, 48}, {10, 10}}), kRed);
  });
}

void Claws(Painter& p) {
  for (const float x : {-24.f, 0.f, 24.f})
    p.Fill(Path::Polygon({{x + 18, 46}, {x - 6, 8}, {x - 18, -46}, {x + 7, -2}}), kSoot);
}

void MoonCover(Painter& p) {
  // The covers fill a circle of radius 50, the whole width of the picture, because CoverDisc maps
  // nearly all of it onto the disc.
  p.Fill(Path::Circle({}, 50), ui::Radial({-10, 10}, 60, kChalk, kSteel));
  for (const float radius : {14.f, 38.f}) p.Stroke(Path::Circle({}, radius), 1.5f, kIron);
}

void TurbineCover(Painter& p) {
  p.Fill(Path::Circle({}, 50), kChalk);
  Turned(p, 12, [&] { p.Fill(Path::Polygon({{0, 22}, {4, 21}, {18, 38}, {9, 42}}), kSoot); });
  p.Fill(Path::Circle({}, 11), kRed);
}

void StarCover(Painter& p) {
  p.Fill(Path::Circle({}, 50), kOlive);
  p.Stroke(Path::Circle({}, 38), 4, kCream);
  p.Fill(Path::Star({}, 35, 14), kCream);
}

/// The columns of a glyph's square that hold ink, as a picture of that colour.
Bitmap Letter(char character, int height, Colour ink) {
  const Bitmap glyph = GlyphSprite(Font::kBlackItalic, char32_t(character))->paint(Int2{height});
  const auto cover = [&glyph](int x, int y) { return glyph.Get(x, y).a; };
  // Starting with `first` beyond the right edge and `last` at 0 lets a glyph without ink be told
  // by first > last.
  int first = glyph.Width(), last = 0;
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      if (cover(x, y) > 0.f) first = std::min(first, x), last = std::max(last, x);
    }
  }
  // A blank such as the space in "TRAIL BOSS" still needs a width: a third of the height, so 10
  // clear pixels at 30.
  if (first > last) return Bitmap({height / 3, height});
  // Trimmed at the sides alone. The full height stays, so that letters set side by side share a
  // baseline.
  Bitmap letter({last - first + 1, glyph.Height()});
  for (int y = 0; y < letter.Height(); ++y) {
    for (int x = 0; x < letter.Width(); ++x) letter.Set(x, y, ink.WithAlpha(cover(first + x, y)));
  }
  return letter;
}

std::shared_ptr<Texture> Wall(std::string_view words, Colour ink, std::optional<Colour> stripe = {}) {
  constexpr int kLetterHeight = 30;
  Bitmap wall({256, 48}, kRubber);
  // The stripe has to be laid before the letters, which are blended over it.
  if (stripe) wall.Blit(Bitmap({wall.Width(), 12}, *stripe), {0, 12});
  for (int left = 8; const char character : words) {
    const Bitmap letter = Letter(character, kLetterHeight, ink);
    for (int y = 0; y < letter.Height(); ++y) {
      // Whatever runs past the right edge is cut off, so long words lose their end rather than
      // wrap round.
      for (int x = 0; x < letter.Width() && left + x < wall.Width(); ++x) wall.Blend(left + x, 6 + y, letter.Get(x, y));
    }
    left += letter.Width();
  }
  // It has to repeat, because the tyre's u runs from 0 to 2.
  return std::make_shared<Texture>(std::move(wall), TextureOptions{.repeat = true, .mipmaps = true});
}

/// The glass at a point of a tile `cells` pieces across.
Colour ShatteredAt(Vec2 at, int cells) {
  float nearest = 9.f, second = 9.f, piece = 0.f;
  for (int i = 0; i < 9; ++i) {
    // The nine cells around the point are searched. Their random values come from the wrapped
    // cell, so opposite edges of the tile agree: with 7 cells, -1 becomes 6 and 7 becomes 0.
    // Adding `cells` first keeps the remainder from going negative.
    const Int2 cell = Int2(at) + Int2{i % 3 - 1, i / 3 - 1}, tiled = (cell + cells) % cells;
    const float distance =
        glm::distance(at, Vec2(cell) + Vec2{CellValue(tiled.x, tiled.y, 1), CellValue(tiled.x, tiled.y, 2)});
    // Must come before `nearest` changes, since a new nearest passes the old one on as second.
    // From 0.3 and 0.5, a distance of 0.2 gives 0.2 and 0.3, while one of 0.4 gives 0.3 and 0.4.
    second = std::min(second, std::max(distance, nearest));
    if (distance < nearest) nearest = distance, piece = CellValue(tiled.x, tiled.y, 3);
  }
  if (piece < 0.3f) return kWhite.WithAlpha(0.f);
  // Where the two distances nearly match, the point lies on a border between pieces: below 0.02 it
  // is all crack, above 0.09 all glass. Each piece has its own tint, so one with the value 0.6
  // gets an alpha of 0.41.
  return Lerp(Rgb(0xF2F8FA, 0.95f), Rgb(0xA9C2CC, 0.2f + 0.35f * piece), SmoothStep(0.02f, 0.09f, second - nearest));
}

}  // namespace

Textures BodyFinishes(Colour factory) {
  std::vector<Colour> colours = KOV_CustomColor::Instance()->Colors();
  // `colours` is a copy, so the shared table keeps its first entry. An empty table would make at()
  // throw.
  colours.at(0) = factory;
  Textures finishes;
  for (const Colour colour : colours) finishes.push_back(std::make_shared<Texture>(Bitmap({1, 1}, colour)));
  return finishes;
}

Textures DecalImages() {
  return PaintAll({Star, Flames, RaceNumber, Stripes, Peaks, Bolt, Paw, Chequers, Roundel, PineBadge, Compass, Claws},
                  128);
}

Textures TyreWalls() {
  // The first wall's lettering is a shade of the rubber it stands on, which is why it passes for
  // plain.
  return {Wall("QUORRIN", kRubber.Shaded(1.8f)), Wall("TRAIL BOSS", kChalk), Wall("BOG HOG", kYellow),
          Wall("", kChalk, kChalk), Wall("", kRed, kRed)};
}

Textures RimCovers() {
  Textures covers = PaintAll({MoonCover, TurbineCover, StarCover}, 64);
  // The null at the front stands for no cover and moves the painted ones up, so MoonCover is item
  // 1.
  covers.insert(covers.begin(), nullptr);
  return covers;
}

std::shared_ptr<Texture> SkidPrint() {
  // One alpha per pixel across the mark. The row is symmetrical and falls to 0 at both ends, which
  // makes the soft edges.
  constexpr float kDarkness[] = {0.f, 0.5f, 1.f, 0.95f, 0.55f, 0.9f, 0.9f, 0.55f, 0.95f, 1.f, 0.5f, 0.f};
  Bitmap print({std::size(kDarkness), 1});
  for (int x = 0; x < print.Width(); ++x) print.Set(x, 0, kWhite.WithAlpha(kDarkness[x]));
  return std::make_shared<Texture>(std::move(print));
}

std::shared_ptr<Texture> ShatteredGlass() {
  constexpr int kPixels = 128, kCells = 7;
  Bitmap glass(Int2{kPixels});
  for (int y = 0; y < kPixels; ++y) {
    // Pixels are scaled to cells, so pixel 64 is at 3.5. Pixel 128 would be at 7, which wraps to
    // 0, and so the tile joins up with itself.
    for (int x = 0; x < kPixels; ++x) glass.Set(x, y, ShatteredAt(Vec2(x, y) * float(kCells) / float(kPixels), kCells));
  }
  return std::make_shared<Texture>(std::move(glass), TextureOptions{.repeat = true, .mipmaps = true});
}

}  // namespace content::vehicles
