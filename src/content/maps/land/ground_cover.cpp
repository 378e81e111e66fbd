/*
 * Works out which surface covers each part of the land by storing, at the corners of a grid, a
 * signed depth in metres inside every surface. Nature, patches, sites and roads each write depths
 * through Deepen, which keeps the greatest, so shapes of one surface merge and the order in which
 * they are laid does not matter. Reading blends the corners and goes through the surfaces in enum
 * order, so a later surface covers an earlier one and meadow shows where no other reaches.
 */
#include "content/maps/land/ground_cover.h"

#include "content/kit/noise.h"

namespace content::land {

using namespace engine;

namespace {

constexpr float kStepsPerMetre = 24.f;
constexpr std::int8_t kFarOutside = -127;
constexpr float kReach = 127.f / kStepsPerMetre;

// Depths are kept in steps of 1/24 m and clamped to about 5.29 m either way, so that they fit a
// signed byte: 2.5 m is stored as 60.
void Deepen(std::int8_t& stored, float metres) {
  stored = std::max(stored, std::int8_t(Clamp(metres, -kReach, kReach) * kStepsPerMetre));
}

float Ragged(Vec2 place) { return Fractal(place / 11.f, 2, 20); }

float WoodsOf(const Plan& plan, const Relief& relief, Vec2 place) {
  constexpr float kTreeLine = 100.f;
  const float north = SmoothStep(-200.f, 300.f, place.y), rim = SmoothStep(380.f, 470.f, std::abs(place.x));
  float density = Fractal(place / 130.f, 3, 21) * 1.1f + north * 0.45f + rim * 0.5f;
  // Takes up to 1.5 off the density within 15 m of the shore, fading to nothing at 70 m.
  density -= SmoothStep(70.f, 15.f, std::abs(relief.Inland(place))) * 1.5f;
  for (const Wood& wood : plan.woods) density += wood.density * 1.4f * SmoothStep(-12.f, 22.f, wood.oval.Depth(place));
  // The second factor thins the woods out around the tree line: 1 up to 88 m, 0.5 at 100 m and 0
  // from 112 m.
  return SmoothStep(0.1f, 0.7f, density) * SmoothStep(kTreeLine + 12.f, kTreeLine - 12.f, relief.HeightAt(place));
}

}  // namespace

GroundCover::GroundCover(const Plan& plan, const Relief& relief) {
  Depths bare;
  bare.fill(kFarOutside);
  depths_ = Grid<Depths>(kCells, kMapSize, bare);
  // The woods have to be filled before LayNature, which samples them for the forest floor.
  woods_.ForAll([&](Vec2 p, float& woods) { woods = WoodsOf(plan, relief, p); });
  patchiness_.ForAll([](Vec2 p, float& patch) { patch = SmoothStep(-0.5f, 0.9f, Fractal(p / 52.f, 3, 22)); });
  LayNature(relief);
  for (const Patch& patch : plan.patches) Lay(patch);
  for (const Site& site : plan.sites) Lay(site);
  for (const Road& road : plan.roads) Lay(road);
}

// Heights and slopes are turned into rough metres from the border that they make.
void GroundCover::LayNature(const Relief& relief) {
  constexpr float kBareSlope = 0.72f;  // The up of the normal.
  depths_.ForAll([&](Vec2 p, Depths& depths) {
    const auto lay = [&](Surface surface, float depth) { Deepen(depths[int(surface)], depth); };
    const float aboveWater = relief.HeightAt(p) - kWaterLevel, ragged = Ragged(p);
    lay(Surface::kForestFloor,
        (WoodsAt(p) - 0.55f) * 10.f + ragged * 2.f - SmoothStep(7.f, 0.f, relief.FromWorks(p)) * 7.f);
    // The smaller of two depths is the overlap of two areas: less than 42 m inland and less than
    // 1.7 m above the water. At 20 m inland and 1.2 m up it is min(22, 4.5) = 4.5, before the
    // ragged edge.
    lay(Surface::kSand, std::min(42.f - relief.Inland(p), (1.7f - aboveWater) * 9.f) + ragged * 3.f);
    lay(Surface::kSand, (0.45f - aboveWater) * 5.f + ragged);
    // Steep ground is rock, and so is high ground whatever its slope: on the flat, (0.72 - 1) * 40
    // = -11.2, which the 12 added from 115 m above the water lifts to 0.8.
    lay(Surface::kRock,
        (kBareSlope - relief.NormalAt(p).y) * 40.f + ragged * 2.f + SmoothStep(85.f, 115.f, aboveWater) * 12.f);
    lay(Surface::kSeabed, -aboveWater * 9.f);
  });
}

void GroundCover::Lay(const Patch& patch) {
  depths_.ForArea(patch.oval.Area(kReach * 4.f), [&](Vec2 p, Depths& depths) {
    // Halving the depth makes it fall off over twice the distance, which is why the area reaches
    // well past kReach.
    Deepen(depths[int(patch.surface)], patch.oval.Depth(p) * 0.5f + Ragged(p) * 3.f);
  });
}

void GroundCover::Lay(const Site& site) {
  if (!site.surface) return;
  // A surface whose edge is 1 gets no raggedness, so its border follows the paved rectangle
  // exactly.
  const float raggedness = TraitsOf(*site.surface).edge - 1.f;
  depths_.ForArea(site.Area(kReach * 3.f), [&](Vec2 p, Depths& depths) {
    Deepen(depths[int(*site.surface)], site.DepthIn(site.paved, p) + Ragged(p) * raggedness * 1.4f);
  });
}

void GroundCover::Lay(const Road& road) {
  constexpr float kShoulder = 1.1f;
  const float reach = road.width * 0.5f + kShoulder + kReach;
  const bool paved = road.surface == Surface::kAsphalt;
  for (size_t i = 1; i < road.centre.size(); ++i) {
    const Vec2 a = road.centre[i - 1], b = road.centre[i];
    depths_.ForArea({b - reach, b + reach}, [&](Vec2 p, Depths& depths) {
      const float depth = road.width * 0.5f - glm::distance(p, Lerp(a, b, NearestAlong(a, b, p)));
      Deepen(depths[int(road.surface)], paved ? depth : depth - 0.4f + Noise(p / 7.f, 23) * 0.6f);
      // The same depth plus the shoulder puts gravel 1.1 m past the asphalt. On a road 6 m wide, a
      // place 3.5 m from the centre has an asphalt depth of -0.5 and a gravel depth of 0.6.
      if (paved) Deepen(depths[int(Surface::kGravel)], depth + kShoulder);
    });
  }
}

template <class Visit>
void GroundCover::ForSurfacesAt(Vec2 place, Visit visit) const {
  const auto [x, z, t] = depths_.CellAt(place);
  const Depths &a = depths_.At(x, z), &b = depths_.At(x + 1, z), &c = depths_.At(x, z + 1),
               &d = depths_.At(x + 1, z + 1);
  // Surface 0 is left out; both callers start from meadow instead.
  for (int i = 1; i < kSurfaceCount; ++i) {
    if (a[i] == kFarOutside && d[i] == kFarOutside) continue;
    const float steps = glm::mix(glm::mix<float>(a[i], b[i], t.x), glm::mix<float>(c[i], d[i], t.x), t.y);
    visit(Surface(i), steps / kStepsPerMetre);
  }
}

Surface GroundCover::SurfaceAt(Vec2 place) const {
  Surface top = Surface::kMeadow;
  ForSurfacesAt(place, [&](Surface surface, float depth) { top = depth > 0.f ? surface : top; });
  return top;
}

GroundLook GroundCover::LookAt(Vec2 place) const {
  const float patch = patchiness_.Sample(place);
  const auto lookOf = [&](const SurfaceTraits& traits) {
    GroundLook look = traits.look;
    look.colour = Lerp(look.colour, traits.patchColour, patch);
    return look;
  };
  GroundLook look = lookOf(TraitsOf(Surface::kMeadow));
  ForSurfacesAt(place, [&](Surface surface, float depth) {
    const SurfaceTraits& traits = TraitsOf(surface);
    // The weight runs from 0 at half an edge outside, through 0.5 on the border, to 1 at half an
    // edge inside.
    if (depth > -traits.edge * 0.5f) look = Lerp(look, lookOf(traits), 0.5f + depth / traits.edge);
  });
  return look;
}

}  // namespace content::land
