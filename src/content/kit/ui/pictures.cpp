/*
 * Draws the game's coins, tools and boxes from vector shapes on a canvas of 100 by 100 units. Each
 * drawing function lays its shapes from back to front, mostly through `Solid`, which outlines and
 * shades them. `Picture` makes one sprite for each such function and hands out the same one from
 * then on. `Of` picks a picture by reward.
 */
#include "content/kit/ui/pictures.h"

#include "content/kit/ui/painter.h"
#include "content/kit/ui/theme.h"
#include "game/progression/balances.h"

using namespace engine;

namespace content::ui::picture {
namespace {

constexpr Colour kEdge = Rgb(0x1D150F);
constexpr Colour kGold = Rgb(0xFFC531);
constexpr Colour kSteel = Rgb(0xBCC8D0);
constexpr Colour kSheen = kWhite.WithAlpha(0.6f);
const Vec2 kMiddle{50, 50};

template <void (*Draw)(Painter&)>
SpritePtr Picture() {
  // Each `Draw` makes its own instance of the template, and so has its own static. It is set up on
  // the first call, and later calls share the sprite.
  static const SpritePtr sprite = Painted({100, 100}, Draw);
  return sprite;
}

/// Outlined, and lit from above.
void Solid(Painter& p, const Path& path, Colour colour) {
  // Finds the lowest and highest points, so that the gradient spans just this shape whatever its
  // size.
  const auto [low, high] = std::ranges::minmax(path.points, {}, [](Vec2 point) { return point.y; });
  // Before the fill, which covers the inner half of the line and leaves 3.5 units of edge outside
  // the shape.
  p.Stroke(path, 7, kEdge);
  p.Fill(path, Vertical(low.y, high.y, {colour.Shaded(0.8f), colour, Lerp(colour, kWhite, 0.25f)}));
}

void DrawCoin(Painter& p) {
  Solid(p, Path::Circle(kMiddle, 44), kGold);
  p.Fill(Path::Circle(kMiddle, 34), Rgb(0xC97C0C));
  // Smaller and 1.5 lower than the dark disc: 3.5 units of dark show at the top and only 0.5 at
  // the bottom, so the face looks sunken.
  p.Fill(Path::Circle({50, 48.5f}, 32), Rgb(0xF2A51C));
  const Path peaks = Path::Polygon({{27, 36}, {73, 36}, {57, 68}, {47, 50}, {41, 58}}).Rounded(3);
  p.Fill(peaks.Moved({0, -3}), Rgb(0xC97C0C));
  p.Fill(peaks, Rgb(0xFFEBA0));
  p.Stroke(Path::Arc(kMiddle, 39, 105, 160), 3.5f, kSheen);
}

void DrawToken(Painter& p) {
  const Colour blue = Rgb(0x37C4E8);
  // Three tips with equal radii make a hexagon.
  Solid(p, Path::Star(kMiddle, 47, 47, 3).Rounded(6), blue);
  p.Fill(Path::Star(kMiddle, 34, 34, 3).Rounded(4), Vertical(20, 80, {blue.Shaded(0.72f), blue.Shaded(0.52f)}));
  p.Fill(Path::Polygon({{56, 76}, {35, 46}, {48, 46}, {44, 24}, {65, 55}, {52, 55}}).Rounded(1.5f), Rgb(0xE6FBFF));
  p.Stroke(Path::Line({{18, 69}, {44, 85}}), 3.5f, kSheen);
}

void DrawGear(Painter& p) {
  Solid(p, Path::Cog(kMiddle, 46, 35, 8).Rounded(2.5f), kSteel);
  p.Stroke(Path::Circle(kMiddle, 23), 5, kSteel.Shaded(0.66f));
  p.Fill(Path::Circle(kMiddle, 15), kEdge);
  // Cuts a real hole that shows what lies behind the icon, leaving a dark ring 4 units wide.
  p.Erase(Path::Circle(kMiddle, 11));
}

void DrawRepairKit(Painter& p) {
  const Path handle = Path::Line({{35, 70}, {35, 85}, {65, 85}, {65, 70}}).Rounded(7);
  // The wide dark stroke under the narrow one leaves 3.5 units of edge on each side. Both come
  // before the box, which hides the handle's lower ends.
  p.Stroke(handle, 13, kEdge);
  p.Stroke(handle, 6, kSteel);
  Solid(p, Path::Box({7, 13}, {93, 73}, 9), colour::kOrange);
  p.Fill(Path::Box({7, 56}, {93, 59}), kEdge.WithAlpha(0.55f));
  for (const float x : {17.f, 73.f}) p.Fill(Path::Box({x, 51}, {x + 10, 65}, 2), kSteel);
  p.Stroke(Path::Line({{28, 34}, {60, 34}}), 9, colour::kText);
  p.Fill(Path::Circle({66, 34}, 12), colour::kText);
  // The spanner's jaw is painted in a colour close to the box's. `Erase` would cut through the box
  // as well.
  p.Fill(Path::Box({65, 29.5f}, {80, 38.5f}, 3), colour::kOrange.Shaded(0.93f));
}

void DrawFuelCan(Painter& p) {
  p.At({24, 79}, Vec2{1}, 42, [&] { Solid(p, Path::Box({-9, -4}, {9, 10}, 2), kGold); });
  Solid(p, Path::Polygon({{17, 7}, {83, 7}, {83, 92}, {42, 92}, {17, 67}}).Rounded(9), colour::kRed);
  p.Fill(Path::Box({46, 74}, {75, 84}, 5), kEdge);
  const Colour pressed = colour::kRed.Shaded(0.62f);
  p.Stroke(Path::Line({{30, 20}, {70, 60}}), 6, pressed);
  p.Stroke(Path::Line({{70, 20}, {30, 60}}), 6, pressed);
  p.Fill(Path::Box({39, 29}, {61, 51}, 4), pressed);
  p.Fill(Path::Box({44, 34}, {56, 46}, 2), colour::kRed);
}

void DrawGiftBox(Painter& p) {
  for (const float side : {-1.f, 1.f}) {
    // One loop of the bow, mirrored by a scale of -1 for the other side. Both come before the box
    // and lid, which cover their lower parts.
    p.At({50, 72}, {side, 1}, 0, [&] { Solid(p, Path::Polygon({{-4, -4}, {34, 2}, {20, 30}}).Rounded(14), kGold); });
  }
  Solid(p, Path::Box({15, 7}, {85, 58}, 5), colour::kGreen);
  Solid(p, Path::Box({9, 55}, {91, 72}, 4), colour::kGreen);
  // Ends at 51.5, where the lid's outline begins (55 - 3.5), so that line stays unbroken.
  p.Fill(Path::Box({42, 7}, {58, 51.5f}), kGold.Shaded(0.9f));
  p.Fill(Path::Box({41, 55}, {59, 72}), kGold);
}

void DrawMysteryBox(Painter& p) {
  Solid(p, Path::Box({10, 10}, {90, 90}, 10), colour::kViolet);
  p.Fill(Path::Box({19, 19}, {81, 81}, 5), colour::kViolet.Shaded(0.62f));
  // Runs clockwise, from the left over the top to the lower right. The two points added next lead
  // it down into the stem.
  Path hook = Path::Arc({50, 60}, 12, 175, -55);
  hook.points.insert(hook.points.end(), {{50, 45}, {50, 41}});
  p.Stroke(hook, 8.5f, kGold);
  p.Fill(Path::Circle({50, 28.5f}, 5), kGold);
}

void DrawChest(Painter& p) {
  const Colour wood = Rgb(0xA9682F);
  Solid(p, Path::Box({7, 30}, {93, 86}, 22), wood);
  Solid(p, Path::Box({7, 13}, {93, 52}, 3), wood.Shaded(0.85f));
  p.Fill(Path::Box({7, 31}, {93, 33}), kEdge.WithAlpha(0.35f));
  for (const float x : {20.f, 69.f}) {
    p.Fill(Path::Box({x, 13}, {x + 11, 52}), kGold.Shaded(0.88f));
    // Starts at 55.5, just above the outline of the lower half (52 + 3.5).
    p.Fill(Path::Box({x, 55.5f}, {x + 11, 85.5f}), kGold);
  }
  Solid(p, Path::Box({42, 40}, {58, 62}, 4), kGold);
  p.Stroke(Path::Line({{50, 47}, {50, 54}}), 4.5f, kEdge);
}

void DrawStar(Painter& p) {
  Solid(p, Path::Star({50, 47}, 50, 26).Rounded(6), kGold);
  p.Fill(Path::Star({50, 47}, 29, 15).Rounded(4), kWhite.WithAlpha(0.35f));
}

void DrawBadge(Painter& p) {
  // Laid out around the origin, so that the scales below shrink it about its own middle. At 0.84 a
  // gold rim of about 7 units is left at the sides.
  const Path shield = Path::Polygon({{0, 46}, {-43, 36}, {-43, -20}, {0, -48}, {43, -20}, {43, 36}}).Rounded(9);
  p.At(kMiddle, 1.f, [&] { Solid(p, shield, kGold); });
  // Heights are in the shield's own units, as the paint is evaluated inside `At`.
  p.At(kMiddle, 0.84f, [&] { p.Fill(shield, Vertical(-48, 46, {colour::kPanel, colour::kSlate})); });
}

}  // namespace

SpritePtr Coin() { return Picture<DrawCoin>(); }
SpritePtr Token() { return Picture<DrawToken>(); }
SpritePtr Gear() { return Picture<DrawGear>(); }
SpritePtr RepairKit() { return Picture<DrawRepairKit>(); }
SpritePtr FuelCan() { return Picture<DrawFuelCan>(); }
SpritePtr GiftBox() { return Picture<DrawGiftBox>(); }
SpritePtr MysteryBox() { return Picture<DrawMysteryBox>(); }
SpritePtr Chest() { return Picture<DrawChest>(); }
SpritePtr Star() { return Picture<DrawStar>(); }
SpritePtr Badge() { return Picture<DrawBadge>(); }

SpritePtr Of(ERewardType reward) {
  // Indexed by the enum's value, so the order must follow that of `ERewardType`: value 0 gives
  // `Coin`, 4 gives `MysteryBox`. The table holds functions, so only the chosen picture is made. A
  // value past the end makes `at` throw.
  constexpr std::array kByReward{Coin, Token, Gear, RepairKit, MysteryBox, Chest, GiftBox};
  return kByReward.at(size_t(reward))();
}

}  // namespace content::ui::picture
