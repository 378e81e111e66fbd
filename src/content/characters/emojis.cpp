/*
 * Paints the six emoji faces in code and keeps them in one shared table. Face draws the round head
 * and then calls an expression function, which adds eyes, mouth and extras around the origin.
 * Emojis builds the table on its first call and returns the same one afterwards.
 */
#include "content/characters/emojis.h"

#include "content/kit/ui/painter.h"
#include "content/kit/ui/theme.h"
#include "game/online/emoji_data.h"

namespace content::characters {
namespace {

using namespace engine;
using ui::Painter;
using ui::Path;
using ui::colour::kInk;

// Faces are drawn around the origin, with this radius.
constexpr float kRadius = 30.f;
constexpr float kLine = 3.4f;
constexpr Colour kTear = Rgb(0x4DB4EE);

// Runs `draw` twice, the first time mirrored in x, so callers describe the right half only: an eye
// at x = 10 also appears at -10.
void BothSides(Painter& p, const std::function<void()>& draw) {
  for (const float side : {-1.f, 1.f}) p.At({}, {side, 1}, 0, draw);
}

void Eyes(Painter& p) {
  BothSides(p, [&] { p.Fill(Path::Ellipse({10, 6}, {3.4f, 5}), kInk); });
}

void Grin(Painter& p) {
  // 180 to 360 degrees is the lower half of the circle, which gives an open mouth with a flat top.
  p.Fill(Path::Arc({0, -4}, 17, 180, 360), kInk);
  p.Fill(Path::Box({-13, -10}, {13, -5.5f}, 2), kWhite);
}

void Happy(Painter& p) {
  Eyes(p);
  p.Stroke(Path::Arc({0, 1}, 17, 210, 330), kLine, kInk);
}

void Laughing(Painter& p) {
  Grin(p);
  BothSides(p, [&] {
    p.Stroke(Path::Arc({11, 4}, 6, 25, 155), kLine, kInk);
    p.Fill(Path::Polygon({{18, 5}, {33, -4}, {25, -12}}).Rounded(4), kTear);
  });
}

void Cool(Painter& p) {
  p.Stroke(Path::Line({{-27, 12}, {27, 12}}), kLine, kInk);
  BothSides(p, [&] { p.Fill(Path::Polygon({{2, 13}, {25, 13}, {22, -2}, {5, -2}}).Rounded(4), kInk); });
  // The arc's middle is at 280 degrees, not 270, which pulls the smile to one side.
  p.Stroke(Path::Arc({0, -2}, 15, 235, 325), kLine, kInk);
}

void Smitten(Painter& p) {
  Grin(p);
  BothSides(p, [&] {
    for (const float x : {8.f, 16.f}) p.Fill(Path::Circle({x, 12}, 4.8f), ui::colour::kRed);
    p.Fill(Path::Polygon({{4, 9.4f}, {12, 12}, {20, 9.4f}, {12, 0}}), ui::colour::kRed);
  });
}

void Sad(Painter& p) {
  Eyes(p);
  BothSides(p, [&] { p.Stroke(Path::Line({{7, 18}, {17, 14}}), 2.4f, kInk); });
  // This is the top of a circle, highest at -25 + 14 = -11, so the mouth bends down.
  p.Stroke(Path::Arc({0, -25}, 14, 50, 130), kLine, kInk);
  // Outside BothSides, so there is a single tear.
  p.Fill(Path::Polygon({{15, 3}, {22, -14}, {10, -14}}).Rounded(5), kTear);
}

void Angry(Painter& p) {
  // Covers the amber head that Face has already painted, so it must come before the features.
  p.Fill(Path::Circle({}, kRadius), ui::Vertical(-kRadius, kRadius, {ui::colour::kOrange, ui::colour::kRed}));
  BothSides(p, [&] {
    p.Fill(Path::Circle({10, 1}, 3.6f), kInk);
    p.Stroke(Path::Line({{4, 6}, {19, 12}}), kLine, kInk);
  });
  p.Stroke(Path::Arc({0, -29}, 16, 58, 122), kLine, kInk);
}

SpritePtr Face(void (*expression)(Painter&)) {
  return ui::Painted({64, 64}, [expression](Painter& p) {
    // Moves the origin to the middle of the sprite; a radius of 30 leaves a margin of 2 in the 64
    // units.
    p.At({32, 32}, 1.f, [&] {
      p.Fill(Path::Circle({}, kRadius), ui::Vertical(-kRadius, kRadius, {ui::colour::kAmber, Rgb(0xFFDE59)}));
      expression(p);
    });
  });
}

}  // namespace

const std::shared_ptr<const KOV_EmojiData>& Emojis() {
  static const auto table = std::make_shared<const KOV_EmojiData>(
      KOV_EmojiData{{Face(Happy), Face(Laughing), Face(Cool), Face(Smitten), Face(Sad), Face(Angry)}});
  return table;
}

}  // namespace content::characters
