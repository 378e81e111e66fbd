/*
 * Covers the land with small plants and pebbles by giving the scatter a rule for each model rather
 * than a list of places. AddUndergrowth makes each mesh and pairs it with a Grower, which fills in
 * the instances for an area it is given. The Grower's random sequence depends only on the area's
 * corner and the cover's number, so an area grows the same plants each time. The growers refer to
 * the land, which must outlive them.
 */
#include <array>

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/wilds.h"
#include "content/props/nature.h"
#include "engine/core/random.h"
#include "engine/render/scatter.h"

namespace content::land {

using namespace engine;

namespace {

struct Habit {
  float density;  ///< The most to a square metre.
  float seenTo;   ///< Metres.
  Vec2 sizes;     ///< Least and most.
  float sway = 0.f;
  bool groundColoured = false;
  std::function<float(Vec2, Surface)> thrives;  ///< 0..1
};

Scatter::Grower GrowerOf(const Landscape& land, const Habit& habit, int seed) {
  return [&land, habit, seed](const Rect& area, std::vector<ScatterInstance>& instances) {
    Random random(std::uint64_t(CellValue(int(area.min.x), int(area.min.y), seed) * 1e9f));
    // This counts tries, not plants. An area of 10 by 10 m at density 1.7 gets 170 tries, of which
    // about 60 grow where `thrives` is 0.35. The fraction is dropped, so an area too small for one
    // try stays empty.
    for (int left = int(area.Size().x * area.Size().y * habit.density); left > 0; --left) {
      const Vec2 place = area.min + area.Size() * Vec2{random.Value(), random.Value()};
      if (!random.Chance(habit.thrives(place, land.cover.SurfaceAt(place)))) continue;
      // Grass takes the ground's own colour, so that it blends in where it thins out.
      const Colour tint = habit.groundColoured ? land.cover.LookAt(place).colour : kWhite;
      const Quat turn = Euler(0, random.Range(0.f, 360.f), 0);
      const Vec3 scale{random.Range(habit.sizes.x, habit.sizes.y)};
      instances.push_back({land.OnGround(place), turn, scale, tint.Shaded(random.Range(0.9f, 1.1f))});
    }
  };
}

/// 0..1, in drifts about that many metres across.
float Drifts(Vec2 place, float size, float from, int seed) {
  // A lower `from` makes wider drifts. With 0.35, noise below 0.35 gives 0, 0.5 gives a half, and
  // 0.65 or more gives 1.
  return SmoothStep(from, from + 0.3f, Noise(place / size, seed));
}

float GrassAt(Vec2 place, Surface surface) {
  switch (surface) {
    case Surface::kMeadow:
      return 0.35f + 0.65f * Drifts(place, 6.f, -0.1f, 40);
    case Surface::kForestFloor:
    case Surface::kStubble:
      return 0.35f;
    case Surface::kDesert:
      return 0.25f * Drifts(place, 5.f, 0.3f, 40);
    default:
      return 0.f;
  }
}

/// Reeds stand in the shallows and round a bog, but not in its mud, where a car that sinks in would wear them through
/// its floor. Mud grows nothing that stands taller than a wheel hub.
float ReedsAt(const Landscape& land, Vec2 place, Surface surface) {
  constexpr float kFringe = 6.f;  ///< Metres from the mud that reeds reach out.
  if (surface == Surface::kMud || land.relief.FromWorks(place) < 1.f) return 0.f;
  // The band is centred 0.1 m above the water, so it runs from 0.35 m below the surface to 0.55 m
  // above it.
  if (std::abs(land.relief.HeightAt(place) - kWaterLevel - 0.1f) < 0.45f && land.relief.Inland(place) > 25.f)
    return Drifts(place, 9.f, -0.25f, 51);
  // Samples four points round the place instead of measuring the distance to the mud.
  const bool byBog = std::ranges::any_of(std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, [&](Vec2 way) {
    return land.cover.SurfaceAt(place + way * kFringe) == Surface::kMud;
  });
  return byBog ? Drifts(place, 7.f, -0.1f, 51) : 0.f;
}

float PebblesAt(Vec2, Surface surface) {
  const bool stony = surface == Surface::kRock || surface == Surface::kLimestone || surface == Surface::kBallast;
  const bool loose = surface == Surface::kDirt || surface == Surface::kGravel || surface == Surface::kSeabed;
  return stony ? 1.f : loose ? 0.45f : 0.f;
}

}  // namespace

void AddUndergrowth(Object& map, const Landscape& land) {
  auto& scatter = map.AddChild("Undergrowth").Add<Scatter>();
  const auto leafy = NewMaterial({.twoSided = true});
  // Numbers the covers, so that each has its own random sequence. The flowers' drifts use it too:
  // grass has taken 1, so they get 42 to 45, clear of the 40, 50 and 51 used elsewhere. A cover
  // added before them would move their patches.
  int seed = 0;
  const auto add = [&](const mesh::Model& model, const Habit& habit) {
    const mesh::MeshPtr shape = mesh::Make(model);
    // Without normals a plant is lit like the ground below it.
    if (habit.sway > 0.f) shape->normals.clear();
    scatter.AddCover({{{shape, 0}}, habit.sway > 0.f ? leafy : nullptr, habit.seenTo, habit.sway, false},
                     GrowerOf(land, habit, ++seed));
  };

  add(props::GrassTuft, {1.7f, 42, {0.7f, 1.4f}, 0.06f, true, GrassAt});
  for (const Colour petals : {Rgb(0xF7F2E0), Rgb(0xF5C93A), Rgb(0xD9492F), Rgb(0x9A7FD1)}) {
    add([&](mesh::Builder& b) { props::Flowers(b, petals); },
        {0.4f, 44, {0.8f, 1.3f}, 0.05f, false, [drift = 41 + seed](Vec2 place, Surface surface) {
           // The small constant leaves a few lone flowers between the drifts.
           return surface == Surface::kMeadow ? 0.015f + Drifts(place, 17.f, 0.35f, drift) : 0.f;
         }});
  }
  add(props::Fern, {0.2f, 48, {0.7f, 1.5f}, 0.04f, false, [](Vec2 place, Surface surface) {
                      return surface == Surface::kForestFloor ? 0.25f + Drifts(place, 9.f, 0.f, 50) : 0.f;
                    }});
  add(props::Reeds, {0.6f, 70, {0.7f, 1.2f}, 0.14f, false, [&land](Vec2 place, Surface surface) {
                       return ReedsAt(land, place, surface);
                     }});
  // Pebbles are boulders at a twentieth to a seventh of their size, so the coarsest model will do.
  // They do not sway, and so keep their normals.
  add([](mesh::Builder& b) { props::Boulder(b, props::Range::kFar); },
      {0.22f, 30, {0.05f, 0.15f}, 0.f, false, PebblesAt});
}

}  // namespace content::land
