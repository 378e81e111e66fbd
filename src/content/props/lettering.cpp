/*
 * Writes text as flat pen strokes and mounts it on framed boards. NameBoard lays down two boxes
 * and calls Lettering, which fits a row of glyph cells to its room; StrokesOf looks up a letter's
 * lines and Glyph turns them into polygons facing +z. The frames from Builder::At are held in
 * locals because they place what is drawn while in scope.
 */
#include "content/props/lettering.h"

#include "content/kit/mesh/palette.h"

namespace content::props {

using namespace engine;
using namespace mesh;

namespace {

constexpr float kGlyphWidth = 4.f, kGlyphHeight = 6.f, kAdvance = 6.f, kPenWidth = 1.1f;

/// The pen's lines, parted by spaces, as pairs of digits: 0 to 4 across and 0 to 6 up.
std::string_view StrokesOf(char letter) {
  // Indexed by letter - 'A', so the order must stay alphabetical. T is "0646 2620": a bar from (0,
  // 6) to (4, 6), then a stem from (2, 6) to (2, 0).
  constexpr std::string_view kCapitals[] = {"002640 1232",
                                            "00063645443303 3342413000",
                                            "4536160501103041",
                                            "00063645413000",
                                            "46060040 0333",
                                            "460600 0333",
                                            "45361605011030414323",
                                            "0006 4046 0343",
                                            "2026 1030 1636",
                                            "4641301001",
                                            "0006 460340",
                                            "060040",
                                            "0006234640",
                                            "00064046",
                                            "100105163645413010",
                                            "00063645443303",
                                            "100105163645413010 2240",
                                            "00063645443303 2340",
                                            "453616050413334241301001",
                                            "0646 2620",
                                            "060110304146",
                                            "062046",
                                            "0610233046",
                                            "0046 0640",
                                            "062346 2320",
                                            "06460040"};
  if (letter >= 'A' && letter <= 'Z') return kCapitals[letter - 'A'];
  if (letter == '<') return "4303 250321";
  if (letter == '>') return "0343 254321";
  // A space or any other character without strokes draws nothing, yet still takes up a cell in
  // Lettering.
  return letter == '^' ? "2026 042644" : "";
}

void Glyph(Builder& b, std::string_view strokes) {
  // Steps by one pair, so that a segment starts where the last one ended. In "0646 2620", i = 2
  // finds the space at 4, and ++i with the loop's += 2 lands on 5, the next line's first digit.
  for (size_t i = 0; i + 3 < strokes.size(); i += 2) {
    if (strokes[i + 2] == ' ') {
      ++i;
      continue;
    }
    const Vec2 from{strokes[i] - '0', strokes[i + 1] - '0'}, to{strokes[i + 2] - '0', strokes[i + 3] - '0'};
    // Lengthens both ends by 0.33, so that segments overlap at a corner instead of leaving a
    // notch.
    const Vec2 overrun = Normalized(to - from) * kPenWidth * 0.3f;
    b.Polygon(Section(Stroke({from - overrun, to + overrun}, kPenWidth), Axis::kZ, 0), kForward);
  }
}

}  // namespace

void Lettering(Builder& b, std::string_view text, Vec3 centre, float height, float room) {
  // The last glyph has no gap after it: five letters are 4 * 6 + 4 = 28 units wide. At height 0.6
  // that is 2.8, so a room of 2.1 cuts the x scale from 0.1 to 0.075 and leaves the height alone.
  const float width = kAdvance * float(text.size() - 1) + kGlyphWidth, tall = height / kGlyphHeight;
  // Seen from +z, the reader's right is -x.
  const auto line = b.At(centre, {}, {-std::min(tall, room / width), tall, 1});
  for (size_t i = 0; i < text.size(); ++i) {
    const auto letter = b.At({kAdvance * float(i) - width * 0.5f, -kGlyphHeight * 0.5f, 0});
    Glyph(b, StrokesOf(text[i]));
  }
}

void NameBoard(Builder& b, std::string_view text, Vec3 centre, Vec2 size, Colour colour) {
  const float rim = size.y * 0.07f;
  b.Paint(palette::kCream).Box(centre, {size, 0.06f});
  // The fronts lie at 0.03 for the rim, 0.05 for this panel and 0.07 for the letters, so none
  // share a plane.
  b.Paint(colour).Box(centre + kForward * 0.02f, {size - rim * 2.f, 0.06f});
  Lettering(b.Paint(palette::kChalk), text, centre + kForward * 0.07f, size.y * 0.46f, size.x - size.y * 0.6f);
}

}  // namespace content::props
