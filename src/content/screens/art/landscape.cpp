/*
 * Paints sky, land, water and plants as flat shapes with gradients, coloured by a mood. Hills and
 * roads start from Ridge::At: Crest samples it into a line and Below closes that into an area down
 * to the page's foot. Every random choice comes from a fixed or given seed, so a picture is the
 * same each time it is painted. Things near a side edge go through Wrapping, which repeats them a
 * page away. For the copies to match, their random values must be drawn before that call.
 */
#include "content/screens/art/landscape.h"

#include "content/kit/noise.h"
#include "engine/core/random.h"

using namespace engine;

namespace content::art {

namespace mood {
// clang-format off
const Mood kMorning{{Rgb(0xFFE9B8), Rgb(0xFFD08E), Rgb(0xA9CCC6), Rgb(0x5C9DB5)},
                    Rgb(0xFFFBE6), Rgb(0xE9CDA6), Rgb(0x6F9678), Rgb(0x1B3A33), Rgb(0xFFF4E0)};
// The sky's colours run from the horizon up and are also read by position elsewhere, up to sky[2]
// in Water, so a mood needs at least three of them.
const Mood kNoon{{Rgb(0xF6F0D2), Rgb(0xBFE0DE), Rgb(0x7DBBD6), Rgb(0x4E98C8)},
                 Rgb(0xFFFDF0), Rgb(0xAFCBD2), Rgb(0x6C9F62), Rgb(0x1F4230), Rgb(0xFFFFFF)};
const Mood kSunset{{Rgb(0xFFD27A), Rgb(0xF7994E), Rgb(0xB85A5C), Rgb(0x463659)},
                   Rgb(0xFFF0BE), Rgb(0xE58F62), Rgb(0x7A4654), Rgb(0x1E1A2A), Rgb(0xF7CDB0)};
const Mood kStorm{{Rgb(0x93A7A8), Rgb(0x5E7580), Rgb(0x344654), Rgb(0x1C2733)},
                  Rgb(0xE4F1FF), Rgb(0x70868E), Rgb(0x384F58), Rgb(0x101B21), Rgb(0x8FA6B8)};
// The last colour, the light, is far below white and bluish, so whatever passes through Lit turns
// dark and cold. Things that shine by themselves have to skip Lit.
const Mood kNight{{Rgb(0x5A7496), Rgb(0x344C76), Rgb(0x1E2C52), Rgb(0x111935)},
                  Rgb(0xE9F0FF), Rgb(0x435C84), Rgb(0x243856), Rgb(0x0E1726), Rgb(0x8E97BE)};
// clang-format on
}  // namespace mood

namespace {

constexpr float kRidgeStep = 8.f;

// A positive drop lowers the line and a negative one raises it. The line runs one step beyond both
// edges, from -8 to 1288, so that the ends of strokes and the sides of fills stay out of view.
Path Crest(const Ridge& ridge, float drop = 0.f) {
  Path crest;
  for (float x = -kRidgeStep; x <= kPage.x + kRidgeStep; x += kRidgeStep)
    crest.points.push_back({x, ridge.At(x) - drop});
  return crest;
}

// Adds the two lower corners, last x first, so the outline runs on without crossing itself. The
// crest must have at least one point.
Path Below(Path crest) {
  crest.points.insert(crest.points.end(), {{crest.points.back().x, -1}, {crest.points.front().x, -1}});
  return crest;
}

/// Calls `draw(x)`, and again a page away when that is near an edge, so that copies of the picture join.
template <class Draw>
void Wrapping(float x, float reach, Draw draw) {
  // With a reach of 60, something at x = 20 is painted again at 1300, and something at 1250 again
  // at -30. The reach must cover the thing's half width, or its copy is missing where it should
  // show.
  draw(x);
  if (x < reach) draw(x + kPage.x);
  if (x > kPage.x - reach) draw(x - kPage.x);
}

/// A rocky line: each step is split and pushed aside.
std::vector<Vec2> Jagged(Vec2 from, Vec2 to, float roughness, Random& random) {
  // Just the five inner points are moved. The ends stay exact, so flanks that start from one
  // summit meet there.
  constexpr int kSteps = 6;
  std::vector<Vec2> points{from};
  for (int i = 1; i < kSteps; ++i) points.push_back(Lerp(from, to, float(i) / kSteps) + random.InCircle() * roughness);
  points.push_back(to);
  return points;
}

// Builds a peak from three rocky lines that share the summit: left flank, spine and right flank.
// For a height of 200 their feet lie 270 to the left, 40 to the right and 280 to the right. The
// whole is filled first, then the part from spine to right flank again in sunnier colours, along
// the very same points, so no gap shows between the faces.
void Peak(Painter& p, const Mood& mood, Vec2 top, float foot, float nearness, int seed) {
  Random random{std::uint64_t(seed)};
  const float height = top.y - foot, roughness = height * 0.075f;
  const auto flank = [&](float spread) { return Jagged(top, {top.x + height * spread, foot}, roughness, random); };
  // Goes down one line and back up the other, by way of y = 0, so that the mist colour fills the
  // ground under the foot as well.
  const auto between = [](std::vector<Vec2> one, const std::vector<Vec2>& other) {
    one.insert(one.end(), {{one.back().x, 0}, {other.back().x, 0}});
    one.insert(one.end(), other.rbegin(), other.rend());
    return Path::Polygon(std::move(one));
  };
  const std::vector<Vec2> left = flank(-1.35f), spine = flank(0.2f), right = flank(1.4f);
  const Colour rock = mood.Land(nearness), mist = Lerp(rock, mood.sky[0], 0.55f);
  p.Fill(between(left, right), ui::Vertical(foot, top.y, {mist, rock, rock.Shaded(0.9f)}));
  p.Fill(between(spine, right),
         ui::Vertical(foot, top.y, {mist, Lerp(rock, mood.sun, 0.2f), Lerp(rock, mood.sun, 0.45f)}));
}

}  // namespace

Colour Mood::Land(float nearness) const {
  // The two halves meet at 0.5, where both give `middle`. A nearness of 0.25 is half haze and half
  // middle, and 0.75 half middle and half shade.
  return nearness < 0.5f ? Lerp(haze, middle, nearness * 2.f) : Lerp(middle, shade, nearness * 2.f - 1.f);
}

float Ridge::At(float x) const {
  // Walks once round a circle in the noise as x crosses the page, so x = 0 and x = 1280 read the
  // same point and the ends meet. A larger circle passes more bumps. The slope turns about the
  // page's middle, so `height` holds there: a slope of 0.25 takes 160 off at the left and adds 160
  // at the right.
  const float turn = 2.f * kPi * x / kPage.x;
  const Vec2 onCircle = Vec2{std::cos(turn), std::sin(turn)} * (bumps / kPi);
  return height + slope * (x - kPage.x / 2) + swing * Fractal(onCircle, 2, seed);
}

void Sky(Painter& p, const Mood& mood, float horizon) { p.FillAll(ui::Vertical(horizon, p.Size().y, mood.sky)); }

void Sun(Painter& p, const Mood& mood, Vec2 centre, float radius) {
  p.Glow(centre, Vec2{9, 6} * radius, mood.sun.WithAlpha(0.6f));
  // The smaller halo lies on the larger one, so the ring next to the disc is brighter.
  for (const float halo : {1.75f, 1.35f}) p.Fill(Path::Circle(centre, radius * halo), mood.sun.WithAlpha(0.14f));
  p.Fill(Path::Circle(centre, radius), mood.sun);
}

void Stars(Painter& p, float above) {
  Random random(7);
  for (int i = 0; i < 150; ++i) {
    const Vec2 at{random.Range(0.f, kPage.x), random.Range(above, kPage.y)};
    // Stars fade towards the horizon: with `above` at 380, one at y = 550 gets half of the full
    // 0.9.
    p.Fill(Path::Circle(at, random.Range(0.7f, 1.8f)), kWhite.WithAlpha(InverseLerp(above, kPage.y, at.y) * 0.9f));
  }
}

// Joins the visible arcs of five puffs into one outline and fills it once. Separate circles would
// show darker patches where see-through puffs overlap. The first arc starts at 0 degrees and the
// last ends at 180, which leaves a flat base.
void Cloud(Painter& p, Vec2 foot, float width, Colour colour) {
  Path outline = Path::Polygon({});
  // Puffs from right to left: centre, radius, and the part of each that shows.
  for (const Vec4& puff :
       {Vec4{33, 9, 0, 110}, {18, 16, 30, 125}, {-4, 22, 36, 150}, {-25, 13, 75, 155}, {-39, 7, 75, 180}}) {
    std::ranges::copy(Path::Arc({puff.x, 0}, puff.y, puff.z, puff.w).points, std::back_inserter(outline.points));
  }
  // The outline spans -46 to 42, which is 88, so the x scale gives the asked width. The smaller y
  // scale flattens the cloud: one of 280 is about 56 high.
  p.At(foot, {width / 88, width / 110}, 0, [&] {
    p.Fill(outline, ui::Vertical(0, 20, {colour.WithAlpha(colour.a * 0.35f), colour}));
  });
}

void Birds(Painter& p, Vec2 centre, Colour colour) {
  for (const Vec3& bird : {Vec3{0, 0, 1.1f}, {46, 22, 0.85f}, {-40, 28, 0.7f}, {84, -6, 0.65f}, {22, 52, 0.55f}}) {
    p.At(centre + Vec2(bird), Vec2{bird.z}, bird.x * 0.15f, [&] {
      for (const float side : {-1.f, 1.f})
        p.Stroke(Path::Line({{0, 0}, {6 * side, 8}, {15 * side, 5}}).Smoothed(), 2.4f, colour);
    });
  }
}

// Gives each peak a fifth of the page and keeps it out of the outer 20 % of its slot, so peaks
// neither line up evenly nor bunch. The middle one is painted last and stands in front.
void Mountains(Painter& p, const Mood& mood, float foot, float height, float nearness, int seed) {
  constexpr int kPeaks = 5;
  Random random{std::uint64_t(seed)};
  for (const int slot : {1, 3, 0, 4, 2}) {
    const float x = (float(slot) + random.Range(0.2f, 0.8f)) * kPage.x / kPeaks;
    const float top = foot + height * random.Range(0.55f, 1.f);
    // The reach of 1.5 heights exceeds the widest flank, 1.4. Each peak has a seed of its own, so
    // its copy across the edge gets the same rocks.
    Wrapping(x, height * 1.5f, [&](float at) { Peak(p, mood, {at, top}, foot, nearness, seed * kPeaks + slot); });
  }
}

void Hill(Painter& p, const Mood& mood, const Ridge& ridge, float nearness) {
  const Colour land = mood.Land(nearness);
  // Farther hills fade more at their foot: the haze's share is 0.32 at a nearness of 0.4 and 0.05
  // at 1.
  const Colour mist = Lerp(land, mood.haze, 0.45f * (1.f - nearness) + 0.05f);
  p.Fill(Below(Crest(ridge)), ui::Vertical(ridge.height - 110, ridge.height - 10, {mist, land}));
}

// Plants from left to right in steps of 0.14 to 0.42 tree heights, so treeHeight must be above
// zero for the loop to advance. The hill is painted last and hides the trunks, which stand 15 % of
// the height below its line.
void WoodedHill(Painter& p, const Mood& mood, const Ridge& ridge, float nearness, float treeHeight) {
  Random random{std::uint64_t(ridge.seed)};
  for (float x = 0; x < kPage.x; x += treeHeight * random.Range(0.14f, 0.42f)) {
    // A second ridge serves as a density along x, which makes groves and clearings: below 0.45
    // nothing grows, and up to 1 the trees are smaller. It closes on itself too, so groves
    // continue across the edge.
    const float density = Ridge{0.75f, 0.9f, 5, ridge.seed + 9}.At(x);
    const float height = treeHeight * random.Range(0.65f, 1.1f) * std::min(density, 1.f);
    if (density < 0.45f) continue;
    Wrapping(x, treeHeight, [&](float at) {
      Pine(p, {at, ridge.At(x) - height * 0.15f}, height, mood.Land(nearness));
    });
  }
  Hill(p, mood, ridge, nearness);
}

void Water(Painter& p, const Mood& mood, float level, float sunX) {
  const Colour deep = Lerp(mood.sky.back(), mood.shade, 0.3f);
  p.Fill(Path::Box({}, {kPage.x, level}), ui::Vertical(0, level, {deep, Lerp(mood.sky[2], deep, 0.35f), mood.sky[1]}));
  Random random(11);
  for (int i = 0; i < 190; ++i) {
    // The product of two random values is mostly small, which crowds the ripples near the horizon.
    // With depth they get longer, thicker and sparser, as if nearer.
    const float depth = random.Value() * random.Value();
    const bool glitter = i % 3 == 0;
    // Every third ripple belongs to the glitter, a path below the sun that widens from 30 to each
    // side at the horizon to 180 at the bottom.
    const float x = glitter ? sunX + random.Range(-1.f, 1.f) * (30 + 150 * depth) : random.Range(0.f, kPage.x);
    const Vec2 at{x, level * (1.f - depth) - 3}, half{random.Range(6.f, 22.f) * (1 + 2 * depth), 0};
    p.Stroke(Path::Line({at - half, at + half}), 1.5f + 2.5f * depth, mood.sun.WithAlpha(glitter ? 0.65f : 0.14f));
  }
}

// Fills everything below the road with dirt, draws two ruts on it, then covers all from about 32
// below the ridge with dark ground. The road is the strip left between. OnRidge's offset relies on
// these depths.
void Track(Painter& p, const Mood& mood, const Ridge& ridge) {
  const Colour dirt = Lerp(mood.Lit(0xC79A62), mood.shade, 0.18f);
  p.Fill(Below(Crest(ridge, -8)), dirt);
  p.Stroke(Crest(ridge, 3), 5, dirt.Shaded(0.86f));
  p.Stroke(Crest(ridge, 17), 4, dirt.Shaded(0.86f));
  const Ridge verge{0, 7, 14, ridge.seed + 1};
  Path edge = Crest(ridge, 32);
  for (Vec2& point : edge.points) point.y += verge.At(point.x);
  p.Fill(Below(edge), ui::Vertical(0, ridge.height, {mood.shade.Shaded(0.7f), mood.shade}));

  Random random{std::uint64_t(ridge.seed)};
  for (int i = 0; i < 70; ++i) {
    const float x = random.Range(0.f, kPage.x), size = random.Range(12.f, 26.f), drop = random.Range(50.f, 120.f);
    Wrapping(x, 60, [&](float at) {
      const float y = ridge.At(x) + verge.At(x);
      // Of the 70 things, 10 are boulders and 20 are tufts out on the ground. The other 40 are
      // tufts 35 below the line, just under the verge, and grow up over it to hide its hard edge.
      if (i % 7 == 0) return Boulder(p, {at, y - drop}, size * 2.2f, mood.Land(0.9f));
      i % 3 == 0 ? Tuft(p, {at, y - drop}, size, mood.Land(0.88f)) : Tuft(p, {at, y - 35}, size, mood.shade);
    });
  }
}

// Builds the right half from the top down, in a space 100 high: each of six tiers adds a tip and a
// notch, from a reach of 6.7 at the first to 25.2 at the last, then comes the trunk. The left half
// is the same points backwards with x negated, so the outline closes in one loop. Raising them by
// 2 keeps the tree from looking stamped.
void Pine(Painter& p, Vec2 foot, float height, Colour colour) {
  constexpr int kTiers = 6;
  Path half = Path::Polygon({{0, 100}});
  for (int tier = 1; tier <= kTiers; ++tier) {
    const float y = 100.f - 14.5f * float(tier), reach = 3.f + 3.7f * float(tier);
    half.points.insert(half.points.end(), {{reach, y - 2}, {tier < kTiers ? reach * 0.48f : 2.5f, y + 1}});
  }
  half.points.push_back({2.5f, 0});
  Path whole = half;
  for (auto point = half.points.rbegin(); point != half.points.rend(); ++point)
    whole.points.push_back({-point->x, point->y + 2});
  p.At(foot, height / 100, [&] { p.Fill(whole, colour); });
}

// Drawn 100 wide and scaled. The second shape covers the right part with a paler tone, to match
// light from the right.
void Boulder(Painter& p, Vec2 foot, float width, Colour colour) {
  p.At(foot, width / 100, [&] {
    p.Fill(Path::Polygon({{-50, 0}, {-40, 34}, {-8, 58}, {28, 48}, {50, 0}}).Rounded(5), colour);
    p.Fill(Path::Polygon({{-8, 58}, {28, 48}, {50, 0}, {22, 0}, {8, 34}}).Rounded(4), Lerp(colour, kWhite, 0.12f));
  });
}

void Tuft(Painter& p, Vec2 foot, float height, Colour colour) {
  p.At(foot, height / 10, [&] {
    p.Fill(Path::Polygon({{-3, 0}, {-6, 7}, {-1.5f, 2.5f}, {-1, 10}, {1, 3}, {4, 9}, {2.6f, 2.4f}, {7, 5}, {3.5f, 0}}),
           colour);
  });
}

}  // namespace content::art
