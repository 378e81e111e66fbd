// What keeps a car that misses a bridge or a ford out of the deep river: rails that funnel each of a bridge's
// approaches onto its deck, starting in line with its own railings, and rows of posts along both banks either side of
// a bridge or a ford, where the ground is still dry.
#include <functional>

#include "content/kit/mesh/palette.h"
#include "content/kit/noise.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/works.h"

namespace content::land {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

constexpr std::string_view kBridge = "TimberBridge";
constexpr float kDeckHalfLength = 19.f;  ///< Metres from the bridge's middle to each end of its deck.
constexpr float kDeckHalfWidth = 4.6f;
constexpr float kRailsFrom = 17.f;   ///< Metres from the middle, where the bridge's own railings end.
constexpr float kRailOffset = 4.3f;  ///< From the deck's middle line: in line with those railings.
constexpr float kApproach = 24.f;    ///< Metres along the deck's line over which a rail opens out, past its end.
/// Metres that each rail opens out by at its outer end: a car 15 m to the side of the deck's line, 30 m short of its
/// end and aimed at it, is inside the mouth.
constexpr float kFlare = 12.f;
constexpr float kPanel = 3.f;  ///< Metres along the deck's line that each panel of rail covers.
constexpr float kRailRoadGap =
    0.3f;  ///< Metres that a rail keeps off a road's edge: where it would come nearer, it ends.
constexpr float kBankReach = 45.f;      ///< Metres from the bridge's middle along which both banks have posts.
constexpr float kPostSpacing = 1.6f;    ///< Along the river: too close for a car to slip between.
constexpr float kDryRise = 1.2f;        ///< Metres above the water where a post stands: still on dry ground.
constexpr float kFarthestBank = 40.f;   ///< Metres from the river's middle beyond which no post is looked for.
constexpr float kRoadClearance = 1.5f;  ///< Metres beyond a road's edge that a post keeps clear.

/// A post and two beams from `from` to `to`, the road to the side away from `outward`. What stops a car is a block
/// taller than a wheel can climb and thick enough that a car coming at speed is not lifted onto it: it keeps the
/// beams' face towards the road and reaches out behind them.
void RailPanel(Builder& b, Vec3 from, Vec3 to, Vec2 outward, int seed) {
  constexpr float kStopHeight = 1.5f, kStopDepth = 1.2f, kFace = 0.15f;
  const float length = glm::distance(from, to);
  const Quat turn = LookRotation(Flattened(to - from));
  const float out = glm::dot(turn * kRight, AtHeight(outward, 0.f)) < 0.f ? -1.f : 1.f;
  const auto along = b.At(Pose{from, turn});
  b.Paint(kTimber).Box({0, 0.35f, 0}, {0.2f, 1.4f, 0.2f});
  for (const float y : {0.45f, 0.9f}) {
    b.Paint(Lerp(kPlank, kDriftwood, CellValue(seed, 3)))
        .Beam({0.12f, y, -0.1f}, {0.12f, y, length + 0.1f}, {0.06f, 0.18f});
  }
  b.Box({out * (kStopDepth * 0.5f - kFace), kStopHeight * 0.5f - 0.2f, length * 0.5f},
        {kStopDepth, kStopHeight, length})
      .Unseen();
}

void Post(Builder& b, Vec3 at, int seed) {
  const auto placed = b.At(at);
  b.Paint(kTimber.Shaded(0.9f + 0.15f * CellValue(seed, 1))).Cylinder({0, -0.4f, 0}, {0, 1.f, 0}, 0.16f, 6).Solid();
}

/// Whether `place` lies on a road or within `gap` metres of its edge.
bool OnARoad(const Landscape& land, Vec2 place, float gap) {
  for (const Road& road : land.plan.roads) {
    for (size_t i = 1; i < road.centre.size(); ++i) {
      const Vec2 a = road.centre[i - 1], b = road.centre[i];
      if (glm::distance(Lerp(a, b, NearestAlong(a, b, place)), place) < road.width * 0.5f + gap) return true;
    }
  }
  return false;
}

bool NearARoad(const Landscape& land, Vec2 place) { return OnARoad(land, place, kRoadClearance); }

struct Bridge {
  Vec2 middle, axis;  ///< Its deck runs along `axis`.

  Vec2 Across() const { return {axis.y, -axis.x}; }
  /// Across the deck and along it, from its middle.
  Vec2 Local(Vec2 place) const {
    const Vec2 apart = place - middle;
    return {glm::dot(apart, Across()), glm::dot(apart, axis)};
  }
  Vec2 World(Vec2 local) const { return middle + Across() * local.x + axis * local.y; }
  bool OnDeck(Vec2 place) const {
    const Vec2 local = Local(place);
    return std::abs(local.x) <= kDeckHalfWidth && std::abs(local.y) <= kDeckHalfLength;
  }
};

/// From the deck's middle line to a rail `along` metres from the bridge's middle: in line with the railings to the
/// deck's end, then opening out like a bell's mouth, steeply at first. A car that comes at the bridge well off its
/// line, even one aimed just beside the deck, is then inside the rails and turned onto the deck by them, rather than
/// left to run along their outside into the river.
float RailOffset(float along) {
  const float closed = 1.f - std::clamp((along - kDeckHalfLength) / kApproach, 0.f, 1.f);
  return kRailOffset + kFlare * (1.f - closed * closed);
}

/// The rails of both approaches, straight out along the deck's line whichever way the road bends beyond, so that the
/// mouth faces a car that heads for the bridge. Each ends early where it would cross a road.
void GuardApproaches(const Landscape& land, const Bridge& bridge, std::vector<Work>& works) {
  const float reach = kDeckHalfLength + kApproach;
  for (const float end : {-1.f, 1.f}) {
    for (const float side : {-1.f, 1.f}) {
      const auto at = [&](float along) { return bridge.World({side * RailOffset(along), end * along}); };
      for (float along = kRailsFrom; along < reach - 0.01f; along += kPanel) {
        const float next = std::min(along + kPanel, reach);
        if (OnARoad(land, at(next), kRailRoadGap)) break;
        const Vec3 a = land.OnGround(at(along)), b = land.OnGround(at(next));
        const Vec2 outward = bridge.Across() * side;
        works.push_back({PlaceOf(a), [a, b, outward, seed = int(works.size())](Builder& builder) {
                           RailPanel(builder, a, b, outward, seed);
                         }});
      }
    }
  }
}

/// The point of the river's middle line nearest to `place`.
Vec2 NearestOnRiver(const Landscape& land, Vec2 place) {
  const Line& river = land.plan.river;
  Vec2 nearest = river.front();
  for (size_t i = 1; i < river.size(); ++i) {
    const Vec2 on = Lerp(river[i - 1], river[i], NearestAlong(river[i - 1], river[i], place));
    if (glm::distance(on, place) < glm::distance(nearest, place)) nearest = on;
  }
  return nearest;
}

/// Outward from the river's middle at `place`, the first ground at least `rise` over the water, if it is near enough.
std::optional<Vec2> BankTop(const Landscape& land, Vec2 place, Vec2 outward, float rise) {
  constexpr float kStep = 0.5f;
  for (float out = kStep; out < kFarthestBank; out += kStep) {
    const Vec2 at = place + outward * out;
    if (land.relief.HeightAt(at) >= kWaterLevel + rise) return at;
  }
  return std::nullopt;
}

/// Posts along both banks within `kBankReach` of `middle`, each on the first ground `rise` over the water, but none
/// where `kept` is true nor on a road. Neighbouring posts are joined by rails, so that a car cannot squeeze between
/// them, their stop reaching out over the water.
void GuardBanks(const Landscape& land, Vec2 middle, float rise, const std::function<bool(Vec2)>& kept,
                std::vector<Work>& works) {
  constexpr float kLongestRail = 2.6f;  ///< Metres between posts that a rail still joins.
  const Line river = Respaced(land.plan.river, kPostSpacing);
  std::optional<Vec3> last[2];
  for (size_t i = 1; i < river.size(); ++i) {
    const Vec2 direction = glm::normalize(river[i] - river[i - 1]);
    for (const int side : {0, 1}) {
      const Vec2 outward = Vec2{direction.y, -direction.x} * (side == 0 ? -1.f : 1.f);
      const std::optional<Vec2> top =
          glm::distance(river[i], middle) > kBankReach ? std::nullopt : BankTop(land, river[i], outward, rise);
      if (!top || kept(*top) || NearARoad(land, *top)) {
        last[side].reset();
        continue;
      }
      const Vec3 at = land.OnGround(*top);
      works.push_back({*top, [at, seed = int(works.size())](Builder& builder) { Post(builder, at, seed); }});
      if (last[side] && glm::distance(*last[side], at) < kLongestRail) {
        works.push_back({*top, [a = *last[side], at, outward, seed = int(works.size())](Builder& builder) {
                           RailPanel(builder, a, at, -outward, seed);
                         }});
      }
      last[side] = at;
    }
  }
}

/// A yard laid below the water on the river is a ford. Its shallows stay open, and the deep water up and down the
/// river from it, which looks the same from the forest, is fenced by posts where the shore is just dry, since the land
/// round a ford lies low.
void GuardFord(const Landscape& land, const Site& ford, std::vector<Work>& works) {
  constexpr float kShoreRise = 0.35f;  ///< Metres over the water.
  constexpr float kOpen = 2.f;         ///< Metres round the ford's yard that keep no post.
  constexpr float kDeep = 1.f;         ///< Metres of water in the river's middle from which its shore is fenced.
  const auto open = [&](Vec2 place) {
    return ford.Depth(place) > -kOpen || land.relief.HeightAt(NearestOnRiver(land, place)) > kWaterLevel - kDeep;
  };
  GuardBanks(land, ford.centre, kShoreRise, open, works);
}

}  // namespace

void PlanRiverGuards(const Landscape& land, std::vector<Work>& works) {
  if (land.plan.river.empty()) return;
  for (const Placement& placement : land.plan.props) {
    if (placement.name != kBridge) continue;
    const float yaw = placement.yaw * kDegToRad;
    const Bridge bridge{placement.place, {std::sin(yaw), std::cos(yaw)}};
    GuardApproaches(land, bridge, works);
    GuardBanks(
        land, bridge.middle, kDryRise, [&](Vec2 place) { return bridge.OnDeck(place); }, works);
  }
  for (const Site& site : land.plan.sites) {
    if (site.height < kWaterLevel && land.relief.FromRiver(site.centre) < site.size.x * 0.5f)
      GuardFord(land, site, works);
  }
}

}  // namespace content::land
