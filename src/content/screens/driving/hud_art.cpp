/*
 * Paints the HUD's white icons from strokes and filled shapes. The icons are drawn in a box of 48
 * by 48 and the dial's marks in one of 160 by 160, with y pointing up. Each picture without
 * parameters is kept in a static, so it is set up on the first call and shared by later callers;
 * Tread depends on a size and makes a new sprite each time.
 */
#include "content/kit/ui/painter.h"
#include "content/screens/driving/hud_parts.h"

using namespace engine;

namespace content::driving::art {
namespace {

using ui::Painter;
using ui::Path;

constexpr float kLine = 4.f;

SpritePtr Icon(std::function<void(Painter&)> draw) { return ui::Painted({48, 48}, std::move(draw)); }

/// Its eye is at the origin, and it hangs 24 below.
void DrawHook(Painter& p) {
  p.Stroke(Path::Circle({0, 0}, 3), 3, kWhite);
  p.Stroke(Path::Line({{0, -4}, {0, -9}}), kLine, kWhite);
  // The arc starts at the top, -16.5 + 7.5 = -9, where the shank ends, and runs clockwise through
  // 280 degrees, which leaves the hook open at the upper left.
  p.Stroke(Path::Arc({0, -16.5f}, 7.5f, 90, -190), kLine, kWhite);
}

}  // namespace

SpritePtr Hook() {
  static const SpritePtr sprite = Icon([](Painter& p) {
    p.Stroke(Path::Line({{24, 46}, {24, 38}}), 3, kWhite);
    // Enlarged by 1.2, the hook reaches down to 34 - 24 * 1.2 = 5.2, still inside the box.
    p.At({24, 34}, 1.2f, [&] { DrawHook(p); });
  });
  return sprite;
}

SpritePtr Winch() {
  static const SpritePtr sprite = Icon([](Painter& p) {
    for (const float x : {2.f, 41.f}) p.Fill(Path::Box({x, 26}, {x + 5, 47}, 2), kWhite);
    // Five slanting turns of rope, at x = 11, 17, 23, 29 and 35, between the two cheeks of the
    // drum.
    for (float x = 11.f; x < 40.f; x += 6.f) p.Stroke(Path::Line({{x, 32}, {x + 2, 42}}), kLine, kWhite);
    p.At({24, 24}, 0.85f, [&] { DrawHook(p); });
  });
  return sprite;
}

SpritePtr Axles() {
  static const SpritePtr sprite = Icon([](Painter& p) {
    p.Stroke(Path::Line({{24, 12}, {24, 36}}), kLine, kWhite);
    for (const float y : {12.f, 36.f}) {
      p.Stroke(Path::Line({{10, y}, {38, y}}), kLine, kWhite);
      for (const float x : {4.f, 35.f}) p.Fill(Path::Box({x, y - 9}, {x + 9, y + 9}, 3), kWhite);
    }
  });
  return sprite;
}

SpritePtr Tipper() {
  static const SpritePtr sprite = Icon([](Painter& p) {
    p.Fill(Path::Polygon({{14, 20}, {41, 35}, {35, 46}, {7, 30}}).Rounded(2), kWhite);
    p.Stroke(Path::Line({{16, 15}, {45, 15}}), kLine, kWhite);
    p.Stroke(Path::Line({{36, 16}, {33, 29}}), 3, kWhite);
    for (const float x : {22.f, 38.f}) p.Fill(Path::Circle({x, 8}, 5.5f), kWhite);
    p.Fill(Path::Polygon({{0, 3}, {6, 15}, {13, 3}}).Rounded(2), kWhite);
  });
  return sprite;
}

SpritePtr Headlamp() {
  static const SpritePtr sprite = Icon([](Painter& p) {
    p.Fill(Path::Polygon({{24, 10}, {24, 10}, {46, 11}, {46, 37}, {24, 38}, {24, 38}}).Rounded(13), kWhite);
    for (const float y : {14.f, 24.f, 34.f}) p.Stroke(Path::Line({{4, y - 2}, {17, y + 1}}), kLine, kWhite);
  });
  return sprite;
}

SpritePtr Handbrake() {
  static const SpritePtr sprite = Icon([](Painter& p) {
    p.Stroke(Path::Circle({24, 24}, 15), 3, kWhite);
    for (const float side : {0.f, 180.f}) p.Stroke(Path::Arc({24, 24}, 22, side - 38, side + 38), 3, kWhite);
    p.Stroke(Path::Line({{20, 16}, {20, 32}, {24, 32}}), 3.4f, kWhite);
    // Closes the letter P: from 90 to -90 degrees it bulges to the right and meets the upper bar
    // at 32 and the lower one at 23.
    p.Stroke(Path::Arc({24, 27.5f}, 4.5f, 90, -90), 3.4f, kWhite);
    p.Stroke(Path::Line({{20, 23}, {24, 23}}), 3.4f, kWhite);
  });
  return sprite;
}

SpritePtr SteeringWheel() {
  static const SpritePtr sprite = Icon([](Painter& p) {
    p.Stroke(Path::Circle({24, 24}, 21), 4.6f, kWhite);
    p.Fill(Path::Polygon({{4, 27}, {24, 30}, {44, 27}, {44, 22}, {28, 19}, {26, 4}, {22, 4}, {20, 19}, {4, 22}})
               .Rounded(5),
           kWhite);
    // Comes last, as it cuts the hub's hole out of the spokes filled before it.
    p.Erase(Path::Circle({24, 24}, 2.6f));
  });
  return sprite;
}

SpritePtr DialMarks() {
  static const SpritePtr sprite = ui::Painted({160, 160}, [](Painter& p) {
    // Seventeen marks, 15 degrees apart, run from 120 at the lower left to -120 at the lower
    // right. Even marks are longer and stronger, and the last three, 14 to 16, are red.
    for (int mark = 0; mark <= 16; ++mark) {
      const Colour ink = mark >= 14 ? ui::colour::kRed : kWhite;
      p.At({80, 80}, Vec2{1}, 120.f - 15.f * float(mark), [&] {
        p.Stroke(Path::Line({{0, mark % 2 ? 61 : 57}, {0, 64}}), 2, ink.WithAlpha(mark % 2 ? 0.5f : 0.9f));
      });
    }
  });
  return sprite;
}

SpritePtr Tread(Vec2 size) {
  return ui::Painted(size, [size](Painter& p) {
    // Grooves start 4 above the bottom and repeat every 17: a height of 60 gets four, at 4, 21, 38
    // and 55.
    for (float y = 4.f; y < size.y; y += 17.f) p.Stroke(Path::Line({{4, y}, {size.x - 4, y}}), 6, kWhite);
  });
}

}  // namespace content::driving::art
