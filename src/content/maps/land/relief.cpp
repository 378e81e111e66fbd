#include "content/maps/land/relief.h"

#include "content/kit/noise.h"

namespace content::land {

using namespace engine;

namespace {

constexpr float kSeaFloor = 2.f;
constexpr float kRiverDepth = 2.3f;
constexpr float kBankReach = 45.f;  ///< The farthest that a site's slopes run.
constexpr float kShoulder = 2.f;    ///< Level ground beside a road.
constexpr float kVergeReach = 18.f;

/// Rolling country that rises gently to the north.
float Lowland(const Country& country, Vec2 place) {
  const float rise = country.lowland + std::max(place.y + 130.f, 0.f) * country.northRise;
  return rise + Fractal(place / 120.f, 3, 1) * 3.4f + Noise(place / 17.f, 2) * 0.4f;
}

/// The ranges that close the map to the west, north and east.
float Mountains(const Country& country, Vec2 place) {
  const Vec2 from = country.mountainsFrom;
  const Vec2 beyond =
      glm::max(Vec2{std::abs(place.x) - from.x, place.y - from.y} + Noise(place / 110.f, 3) * 26.f, 0.f);
  const float into = SmoothStep(0.f, 150.f, glm::length(beyond));
  if (into <= 0.f) return 0.f;
  const float ridges = 1.f - std::abs(Fractal(place / 150.f, 4, 4));
  return into * (38.f + ridges * 62.f);
}

float HillsAt(const std::vector<Hill>& hills, Vec2 place) {
  float height = 0.f;
  for (const Hill& hill : hills)
    height += hill.height * SmoothStep(hill.radius, 0.f, glm::distance(place, hill.centre));
  return height > 0.f ? height * (1.f + Fractal(place / 45.f, 2, 5) * 0.22f) : 0.f;
}

/// From a level `outside` metres away back to the land, by a slope of about `bank`.
float Banked(float level, float land, float outside, float bank, float reach) {
  const float run = Clamp(std::abs(land - level) / bank * 1.5f, 4.f, reach);
  return Lerp(level, land, SmoothStep(0.f, run, outside));
}

/// Holds every step to `limit`, sharing the excess between whichever of its two ends are free.
void LimitSteps(std::vector<float>& heights, const std::vector<bool>& fixed, float limit) {
  for (size_t i = 1; i < heights.size(); ++i) {
    const float step = heights[i] - heights[i - 1], excess = step - Clamp(step, -limit, limit);
    if (!fixed[i - 1]) heights[i - 1] += excess * 0.5f;
    if (!fixed[i]) heights[i] -= excess * 0.5f;
  }
}

void SmoothFree(std::vector<float>& heights, const std::vector<bool>& fixed) {
  for (size_t i = 1; i + 1 < heights.size(); ++i) {
    if (!fixed[i]) heights[i] = (heights[i - 1] + heights[i] * 2.f + heights[i + 1]) * 0.25f;
  }
}

}  // namespace

Relief::Relief(const Plan& plan) {
  inland_.ForAll([&](Vec2 p, float& inland) { inland = SideDistance(plan.coast, p) + Noise(p / 48.f, 6) * 7.f; });
  constexpr float kNoRiver = 1e4f;  ///< Metres from the river of a map that has none.
  riverSide_.ForAll([&](Vec2 p, float& side) { side = plan.river.empty() ? kNoRiver : SideDistance(plan.river, p); });
  heights_.ForAll([&](Vec2 p, float& height) { height = NaturalHeight(plan, p); });
  for (const Patch& patch : plan.patches) Roughen(patch);
  for (const Site& site : plan.sites) ShapeBanks(site);
  for (const Site& site : plan.sites) Level(site);
  for (const Road& road : plan.roads) {
    Grade(road);
    MarkRunOffs(road);
  }
  CutRiver(plan);
  for (const Site& site : plan.sites) {
    if (site.quay) Dredge(site);
  }
  for (const Placement& prop : plan.props) {
    fromWorks_.ForArea({prop.place - kVergeReach, prop.place + kVergeReach},
                       [&](Vec2 p, float& from) { from = std::min(from, glm::distance(p, prop.place)); });
  }
}

float Relief::HeightAt(Vec2 place) const {
  const auto [x, z, t] = heights_.CellAt(place);
  const float east = heights_.At(x + 1, z), north = heights_.At(x, z + 1);
  const float least = std::min(t.x, t.y), most = std::max(t.x, t.y);
  return heights_.At(x, z) * (1.f - most) + (t.x > t.y ? east : north) * (most - least) +
         heights_.At(x + 1, z + 1) * least;
}

Vec3 Relief::NormalAt(Vec2 place) const {
  const Vec2 east{1.5f, 0}, north{0, 1.5f};
  return glm::normalize(Vec3{HeightAt(place - east) - HeightAt(place + east), east.x * 2.f,
                             HeightAt(place - north) - HeightAt(place + north)});
}

// The grid keeps the side, which is what makes it exact across the river's middle. Past the river's ends the side
// flips at a distance, and there blending would invent a second river.
float Relief::FromRiver(Vec2 place) const {
  const auto cell = riverSide_.CellAt(place);
  const float corner = std::abs(riverSide_.At(cell.x, cell.z));
  return std::max(std::abs(riverSide_.Sample(cell)), corner - glm::length(cell.within) * riverSide_.CellSize());
}

float Relief::NaturalHeight(const Plan& plan, Vec2 place) const {
  constexpr float kDryLand = kWaterLevel + 1.2f;
  const float inland = Inland(place);
  const float valley = SmoothStep(4.f, 75.f, FromRiver(place));
  const float land = Lerp(kDryLand, std::max(Lowland(plan.country, place), kDryLand), valley);
  const float shore = std::max(kWaterLevel + inland * (inland > 0.f ? 0.055f : 0.1f), kSeaFloor);
  const float ground = Lerp(std::min(shore, land), land, SmoothStep(18.f, 70.f, inland));
  return ground + HillsAt(plan.hills, place) + Mountains(plan.country, place) * SmoothStep(-25.f, 130.f, inland);
}

void Relief::Roughen(const Patch& patch) {
  heights_.ForArea(patch.oval.Area(0.f), [&](Vec2 p, float& height) {
    const float crests = 1.f - std::abs(Noise(p / patch.bumpSize * Vec2{0.55f, 0.9f}, 7)) * 1.6f;
    height += crests * patch.bumps * SmoothStep(0.f, 20.f, patch.oval.Depth(p));
  });
}

void Relief::ShapeBanks(const Site& site) {
  heights_.ForArea(site.Area(kBankReach), [&](Vec2 p, float& height) {
    const float outside = -site.Depth(p);
    // A bank that ran on under water would silt up the bay.
    const float bank = height < kWaterLevel && site.height > kWaterLevel ? 1.f : site.bank;
    height = Banked(site.height, height, outside * (1.f + Noise(p / 13.f, 8) * 0.25f), bank, kBankReach - 10.f);
  });
}

// Apart from ShapeBanks, so that no site's bank spills onto its neighbour.
void Relief::Level(const Site& site) {
  heights_.ForArea(site.Area(kShoulder), [&](Vec2 p, float& height) {
    const float bumps = site.bumps * Noise(p / 6.5f, 9) * SmoothStep(0.f, 6.f, site.Depth(p));
    height = Lerp(height, site.height + bumps, SmoothStep(-kShoulder, 0.f, site.Depth(p)));
  });
  fromWorks_.ForArea(site.Area(kVergeReach), [&](Vec2 p, float& from) { from = std::min(from, -site.Depth(p)); });
}

std::vector<float> Relief::Profile(const Road& road) const {
  constexpr int kRounds = 150, kSmoothEvery = 6;
  std::vector<float> heights;
  std::vector<bool> fixed;
  for (Vec2 place : road.centre) {
    heights.push_back(HeightAt(place));
    fixed.push_back(FromWorks(place) < 0.f);
  }
  if (road.ramp) {
    for (int round = 0; round < kRounds * 4; ++round) SmoothFree(heights, fixed);
    SmoothFree(heights, std::vector<bool>(fixed.size()));
    return heights;
  }
  const float steepest = road.grade * glm::distance(road.centre[0], road.centre[1]);
  for (int round = 1; round <= kRounds; ++round) {
    LimitSteps(heights, fixed, steepest);
    if (round % kSmoothEvery == 0 || round > kRounds - 3) SmoothFree(heights, fixed);
  }
  return heights;
}

void Relief::Grade(const Road& road) {
  constexpr float kVergeSlope = 0.4f;
  struct Nearest {
    float distance = 1e9f, level = 0.f;
  };
  const std::vector<float> profile = Profile(road);
  const float reach = road.width * 0.5f + kShoulder + kVergeReach;
  Grid<Nearest> nearest(kCells, kMapSize);
  Rect area{road.centre[0], road.centre[0]};
  for (size_t i = 1; i < road.centre.size(); ++i) {
    const Vec2 a = road.centre[i - 1], b = road.centre[i];
    area = {glm::min(area.min, b), glm::max(area.max, b)};
    nearest.ForArea({b - reach, b + reach}, [&](Vec2 p, Nearest& found) {
      const float t = NearestAlong(a, b, p), distance = glm::distance(p, Lerp(a, b, t));
      if (distance < found.distance) found = {distance, Lerp(profile[i - 1], profile[i], t)};
    });
  }
  nearest.ForArea({area.min - reach, area.max + reach}, [&](Vec2 p, const Nearest& found) {
    if (found.distance > reach) return;
    const auto corner = heights_.CellAt(p + 0.01f);
    float& height = heights_.At(corner.x, corner.z);
    float& fromWorks = fromWorks_.At(corner.x, corner.z);
    const float outside = found.distance - road.width * 0.5f;
    if (road.verge > 0.f)
      verges_.At(corner.x, corner.z) = std::min(verges_.At(corner.x, corner.z), outside - road.verge);
    const float level = found.level + road.bumps * Noise(p / 5.f, 10);
    const float graded = Banked(level, height, outside - kShoulder, road.ramp ? 1.f : kVergeSlope, kVergeReach);
    // What was levelled before keeps its level, except under a ramp, which rounds off the edges that it joins.
    const float say = SmoothStep(0.f, Clamp(outside + 2.f, 2.f, 8.f), fromWorks);
    height = Lerp(height, graded, road.ramp ? std::max(say, SmoothStep(4.f, 0.f, outside)) : say);
    fromWorks = std::min(fromWorks, outside);
  });
}

void Relief::MarkRunOffs(const Road& road) {
  // A car that leaves a bend at speed runs on along its last heading for some metres before it stops; on a straight
  // that way is the road itself.
  constexpr float kRunOff = 24.f, kBend = 2.f;  // Metres; degrees of turn from one step of the road to the next.
  constexpr float kMarked = 10.f;               // Metres beyond the road's edge that are worth marking.
  const float reach = road.width * 0.5f + kMarked;
  const Line& centre = road.centre;
  for (size_t i = 1; i + 1 < centre.size(); ++i) {
    const Vec2 in = Normalized(centre[i] - centre[i - 1]), out = Normalized(centre[i + 1] - centre[i]);
    if (glm::degrees(std::acos(Clamp(glm::dot(in, out), -1.f, 1.f))) < kBend) continue;
    for (const Vec2& heading : {in, -out}) {
      const Vec2 from = centre[i], to = centre[i] + heading * kRunOff;
      runOffs_.ForArea({glm::min(from, to) - reach, glm::max(from, to) + reach}, [&](Vec2 p, float& runOff) {
        const float outside = glm::distance(p, Lerp(from, to, NearestAlong(from, to, p))) - road.width * 0.5f;
        runOff = std::min(runOff, outside);
      });
    }
  }
}

void Relief::CutRiver(const Plan& plan) {
  constexpr float kBankSlope = 0.8f, kShoalReach = 26.f;
  std::vector<const Site*> fords;
  for (const Site& site : plan.sites) {
    if (site.height < kWaterLevel) fords.push_back(&site);
  }
  heights_.ForAll([&](Vec2 p, float& height) {
    const float fromMiddle = FromRiver(p);
    if (fromMiddle > 60.f) return;
    float depth = kRiverDepth;
    for (const Site* ford : fords) depth = Lerp(kWaterLevel - ford->height, depth, -ford->Depth(p) / kShoalReach);
    const float beyond = fromMiddle - kRiverHalfWidth - Noise(p / 21.f, 11) * 2.f;
    const float bank = beyond * kBankSlope * (1.f + std::max(beyond - 6.f, 0.f) * 0.2f);
    height = std::min(height, kWaterLevel + (beyond > 0.f ? bank : -depth * SmoothStep(1.f, -6.f, beyond)));
  });
}

void Relief::Dredge(const Site& quay) {
  constexpr float kBerthDepth = 5.f, kReach = 30.f;
  const Rect yard = quay.Area(0.f);
  heights_.ForArea({yard.min - kReach, {yard.max.x + kReach, yard.min.y}}, [&](Vec2 p, float& height) {
    const float aside = std::max(yard.min.x - p.x, p.x - yard.max.x);
    if (p.y < yard.min.y)
      height = std::min(height, Lerp(kWaterLevel - kBerthDepth, height, SmoothStep(-8.f, 6.f, aside)));
  });
}

}  // namespace content::land
