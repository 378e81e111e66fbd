/*
 * Paints a contact's portrait from a few colours and switches. Portrait lays down a round
 * backdrop, has Face draw the figure over it, then erases what sticks out of the disc at the
 * bottom. Both work in one square space with y growing upwards, and nothing here keeps the
 * finished picture.
 */
#include "content/screens/phone/portraits.h"

#include "content/kit/ui/painter.h"
#include "content/kit/ui/theme.h"

namespace content::screens {

using namespace engine;
using ui::Painter, ui::Path;

namespace {

// The coordinates below are written out for 128, so changing this alone would resize the canvas
// but not the drawing.
constexpr float kSize = 128.f;

// Works from back to front, as each fill covers the ones before: long hair goes in ahead of the
// head, the beard after it.
void Face(Painter& p, const Looks& looks, bool smiling) {
  const Colour shade = looks.skin.Shaded(0.82f), ink = ui::colour::kInk;
  // Shoulders and neck.
  p.Fill(Path::Polygon({{14, 0}, {20, 26}, {40, 38}, {88, 38}, {108, 26}, {114, 0}}).Rounded(10),
         ui::Vertical(0, 38, {looks.shirt.Shaded(0.8f), looks.shirt}));
  p.Fill(Path::Polygon({{54, 36}, {64, 28}, {74, 36}}), looks.shirt.Shaded(0.7f));
  p.Fill(Path::Box({53, 34}, {75, 52}, 6), shade);
  if (looks.longHair) {
    p.Fill(Path::Polygon({{32, 76}, {30, 44}, {40, 30}, {88, 30}, {98, 44}, {96, 76}, {64, 104}}).Smoothed(),
           looks.hair.Shaded(0.85f));
  }
  // Ears, head and hair.
  for (const float x : {37.f, 91.f}) p.Fill(Path::Ellipse({x, 68}, {6, 9}), shade);
  p.Fill(Path::Ellipse({64, 70}, {27, 32}), ui::Vertical(40, 100, {shade, looks.skin}));
  // A hat takes the place of the top hair only; long hair and a beard are still drawn with it.
  if (looks.hat.a > 0.f) {
    p.Fill(Path::Polygon({{30, 84}, {98, 84}, {110, 80}, {98, 78}, {30, 78}}).Rounded(3), looks.hat.Shaded(0.8f));
    p.Fill(Path::Arc({64, 84}, 30, 0, 180), looks.hat);
    p.Fill(Path::Box({58, 104}, {70, 110}, 3), looks.hat.Shaded(0.85f));
  } else {
    p.Fill(Path::Polygon(
               {{36, 70}, {34, 88}, {46, 102}, {64, 106}, {84, 102}, {95, 88}, {92, 70}, {86, 86}, {66, 92}, {44, 88}})
               .Smoothed(),
           looks.hair);
  }
  if (looks.beard) {
    p.Fill(Path::Polygon(
               {{38, 66}, {42, 48}, {54, 39}, {64, 37}, {74, 39}, {86, 48}, {90, 66}, {80, 56}, {64, 54}, {48, 56}})
               .Smoothed(),
           looks.hair);
  }
  // Brows, eyes, nose and mouth.
  for (const float x : {52.f, 76.f}) {
    p.Stroke(Path::Line({{x - 6, 79}, {x + 6, 80}}), 2.6f, looks.hair.Shaded(0.8f));
    p.Fill(Path::Ellipse({x, 72}, {3.2f, 3.8f}), ink);
    p.Fill(Path::Circle({x + 1, 73.2f}, 1.1f), kWhite);
  }
  p.Stroke(Path::Line({{64, 70}, {61, 60}, {65, 58}}), 2.2f, shade.Shaded(0.85f));
  // Raises the corners of the mouth above its middle at 49: to 56 for a smile, to 53 otherwise.
  const float lift = smiling ? 5.f : 2.f;
  p.Stroke(Path::Line({{55, 51 + lift}, {64, 49}, {73, 51 + lift}}).Smoothed(), 2.6f, ink);
}

}  // namespace

SpritePtr Portrait(const Looks& looks, bool smiling) {
  return ui::Painted({kSize, kSize}, [looks, smiling](Painter& p) {
    p.Fill(Path::Circle({64, 64}, 64),
           ui::Radial({64, 80}, 70, looks.backdrop.Shaded(1.15f), looks.backdrop.Shaded(0.8f)));
    p.At({}, 1.f, [&] { Face(p, looks, smiling); });
    // Keep the shoulders inside the disc.
    p.Erase(Path::Polygon({{0, 0}, {0, 40}, {6, 24}, {20, 8}, {40, 1}, {64, 0}}));
    // The mirror image of the left cut, each x taken from 128.
    p.Erase(Path::Polygon({{128, 0}, {128, 40}, {122, 24}, {108, 8}, {88, 1}, {64, 0}}));
  });
}

}  // namespace content::screens
