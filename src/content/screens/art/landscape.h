// The pieces that the illustrations are painted from. Things stand with their foot at the point given.
#pragma once

#include "content/kit/ui/painter.h"

namespace content::art {

using engine::Colour;
using engine::Vec2;
using ui::Painter;
using ui::Path;

/// Every illustration's size. Screens of other shapes crop up to 160 from each side, or 72 from top and bottom.
inline const Vec2 kPage{1280, 720};

/// The light of a picture.
struct Mood {
  std::vector<Colour> sky;  ///< From the horizon up.
  Colour sun;
  Colour haze;    ///< The farthest land.
  Colour middle;  ///< Land halfway there.
  Colour shade;   ///< The nearest land.
  Colour light;   ///< Multiplies the colours of things.

  /// 0 is the farthest and 1 the nearest.
  Colour Land(float nearness) const;
  Colour Lit(std::uint32_t hex) const { return engine::Rgb(hex) * light; }
};

namespace mood {
extern const Mood kMorning, kNoon, kSunset, kStorm, kNight;
}

/// A rolling line across the page, whose right end meets its left.
struct Ridge {
  float height;
  float swing;
  float bumps;  ///< About how many across the page.
  int seed;
  float slope = 0.f;  ///< A rise to the right; with any, the ends don't meet.

  float At(float x) const;
};

void Sky(Painter& p, const Mood& mood, float horizon);
void Sun(Painter& p, const Mood& mood, Vec2 centre, float radius);
void Stars(Painter& p, float above);
void Cloud(Painter& p, Vec2 foot, float width, Colour colour);
void Birds(Painter& p, Vec2 centre, Colour colour);

/// Sharp peaks, lit from the right, that fade into mist at their foot.
void Mountains(Painter& p, const Mood& mood, float foot, float height, float nearness, int seed);
void Hill(Painter& p, const Mood& mood, const Ridge& ridge, float nearness);
/// A hill with pines of about that height along its top.
void WoodedHill(Painter& p, const Mood& mood, const Ridge& ridge, float nearness, float treeHeight);
/// With the glitter of a sun that stands above `sunX`.
void Water(Painter& p, const Mood& mood, float level, float sunX);
/// A dirt road along the ridge, over dark ground with stones and grass.
void Track(Painter& p, const Mood& mood, const Ridge& ridge);

void Pine(Painter& p, Vec2 foot, float height, Colour colour);
void Boulder(Painter& p, Vec2 foot, float width, Colour colour);
void Tuft(Painter& p, Vec2 foot, float height, Colour colour);

}  // namespace content::art
