/*
 * Paints the sprites for panels, buttons and bars, and keeps them in static storage for the rest
 * of the run. Functions with arguments go through Once, which paints only when its numbers are
 * new; Glow, Rays and Gloss each hold one static instead. The stretching ones carry insets that
 * keep their rounded corners out of the stretched middle.
 */
#include "content/kit/ui/shapes.h"

#include "content/kit/ui/painter.h"

using namespace engine;

namespace content::ui::shape {
namespace {

/// The sprite that `make` gives for these numbers, made once. Each caller's closure has a shelf of its own.
template <class Maker>
SpritePtr Once(std::vector<float> numbers, Maker make) {
  // The map belongs to this instantiation, and every lambda has its own type, so Key and Plate can
  // use the same five numbers without getting each other's sprite. Whatever changes the drawing
  // must be among the numbers.
  static std::map<std::vector<float>, SpritePtr> made;
  SpritePtr& sprite = made[std::move(numbers)];
  if (!sprite) sprite = make();
  return sprite;
}

/// A square just large enough for its corners, with a little to stretch between them.
SpritePtr Stretching(float radius, std::function<void(Painter&)> draw) {
  // Radius 14 gives a border of 15 and a square of 34, of which the middle 4 stretch.
  const float border = std::ceil(radius) + 1.f;
  return Painted(Vec2{2.f * border + 4.f}, std::move(draw), Insets::All(border));
}

// The white takes the colour's own alpha, so mixing changes the lightness and not the opacity.
Colour Lit(Colour colour, float amount) { return Lerp(colour, kWhite.WithAlpha(colour.a), amount); }

void DrawKey(Painter& p, Colour colour, float radius) {
  const Vec2 size = p.Size();
  p.Fill(Path::Box({}, size, radius), colour.Shaded(0.58f));
  // The face starts kLip up, which leaves the darker box showing below it.
  p.Fill(Path::Box({0, kLip}, size, radius), Vertical(kLip, size.y, {colour, Lit(colour, 0.45f)}));
  // Inset by 1.5 at the sides, 1 below and 2 above, so the lighter fill beneath stays visible as a
  // rim, thickest at the top.
  p.Fill(Path::Box({1.5f, kLip + 1.f}, size - Vec2{1.5f, 2.f}, radius - 1.5f),
         Vertical(kLip, size.y, {colour.Shaded(0.9f), colour, Lit(colour, 0.14f)}));
}

}  // namespace

SpritePtr Box(float radius) {
  return Once({radius},
              [=] { return Stretching(radius, [=](Painter& p) { p.Fill(Path::Box({}, p.Size(), radius), kWhite); }); });
}

SpritePtr Frame(float radius, float width) {
  return Once({radius, width}, [=] {
    // The border has to cover the line as well as the corner, or a wide line would reach into the
    // stretched middle.
    return Stretching(std::max(radius, width), [=](Painter& p) {
      p.Fill(Path::Box({}, p.Size(), radius), kWhite);
      p.Erase(Path::Box(Vec2{width}, p.Size() - width, radius - width));
    });
  });
}

SpritePtr Disc() { return Ring(1.f); }

SpritePtr Ring(float width) {
  return Once({width}, [=] {
    return Painted({64, 64}, [=](Painter& p) {
      p.Fill(Path::Circle({32, 32}, 32), kWhite);
      // A width of 0.25 cuts a hole of radius 24 and leaves a band of 8; a width of 1 cuts
      // nothing, which is how Disc gets its shape.
      p.Erase(Path::Circle({32, 32}, 32 * (1.f - width)));
    });
  });
}

SpritePtr Glow() {
  static const SpritePtr sprite = Painted(
      {128, 128},
      [](Painter& p) {
        p.Glow({64, 64}, {64, 64}, kWhite);
      },
      {}, 1.f);
  return sprite;
}

SpritePtr Fade(bool fromTop) {
  return Once({float(fromTop)}, [=] {
    // Here y runs upwards: without `fromTop`, y = 0 is opaque and y = 128 clear.
    const Paint fade([=](Vec2 at) { return kWhite.WithAlpha(SmoothStep(0, 128, fromTop ? at.y : 128 - at.y)); });
    return Painted(
        {4, 128}, [=](Painter& p) { p.FillAll(fade); }, {}, 1.f);
  });
}

SpritePtr Rays() {
  static const SpritePtr sprite = Painted(
      {256, 256},
      [](Painter& p) {
        for (int beam = 0; beam < 12; ++beam) {
          p.At({128, 128}, Vec2{1}, float(beam) * 30.f, [&] {
            // Twelve beams 30 degrees apart close the circle. Each is clear by 126, just short of
            // its outer edge at 128, so no cut end shows.
            p.Fill(Path::Polygon({{0, 0}, {128, -17}, {128, 17}}), Radial({}, 126, kWhite, kWhite.WithAlpha(0)));
          });
        }
      },
      {}, 1.f);
  return sprite;
}

SpritePtr Key(Colour colour, float radius) {
  return Once({colour.r, colour.g, colour.b, colour.a, radius}, [=] {
    const float border = std::ceil(radius) + 1.f;
    // For radius 14 this is 34 by 59 with a bottom inset of 20: the lip joins the fixed part, and
    // 24 units of face are left to stretch.
    return Painted({2.f * border + 4.f, 2.f * border + kLip + 24.f}, [=](Painter& p) { DrawKey(p, colour, radius); },
                   {border, border + kLip, border, border});
  });
}

SpritePtr Plate(Colour colour, float radius) {
  return Once({colour.r, colour.g, colour.b, colour.a, radius}, [=] {
    return Stretching(radius, [=](Painter& p) {
      constexpr float kRim = 1.5f;
      p.Fill(Path::Box({}, p.Size(), radius), colour);
      // A stroke straddles its path, so the path lies half a rim inside to keep the whole line
      // within the sprite.
      p.Stroke(Path::Box(Vec2{kRim / 2}, p.Size() - kRim / 2, radius - kRim / 2), kRim, kWhite.WithAlpha(0.13f));
    });
  });
}

SpritePtr Gloss() {
  static const SpritePtr sprite = Painted(
      {40, 32},
      [](Painter& p) {
        // Only shades of white, darker at the bottom, so that the tint Bar gives supplies the hue.
        p.Fill(Path::Box({}, p.Size(), 16), Vertical(0, 32, {kWhite.Shaded(0.78f), kWhite.Shaded(0.95f), kWhite}));
      },
      {16, 15.5f, 16, 15.5f});
  return sprite;
}

}  // namespace content::ui::shape
