// What keeps a car that misses a bridge out of the river: rails along the bridge's approaches, in line with its own
// railings, and a row of posts along both banks either side of it, where the ground is still dry.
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
constexpr float kRailsFrom = 17.f;      ///< Metres from the middle, where the bridge's own railings end.
constexpr float kRailOffset = 4.3f;     ///< From the road's middle: in line with those railings.
constexpr float kApproach = 24.f;       ///< Metres of rail along each approach.
constexpr float kBankReach = 45.f;      ///< Metres from the bridge's middle along which both banks have posts.
constexpr float kPostSpacing = 1.6f;    ///< Along the river: too close for a car to slip between.
constexpr float kDryRise = 1.2f;        ///< Metres above the water where a post stands: still on dry ground.
constexpr float kFarthestBank = 40.f;   ///< Metres from the river's middle beyond which no post is looked for.
constexpr float kRoadClearance = 1.5f;  ///< Metres beyond a road's edge that a post keeps clear.

void RailPanel(Builder& b, Vec3 from, Vec3 to, int seed) {
  const float length = glm::distance(from, to);
  const auto along = b.At(Pose{from, LookRotation(Flattened(to - from))});
  b.Paint(kTimber).Box({0, 0.35f, 0}, {0.2f, 1.4f, 0.2f});
  for (const float y : {0.45f, 0.9f}) {
    b.Paint(Lerp(kPlank, kDriftwood, CellValue(seed, 3)))
        .Beam({0.12f, y, -0.1f}, {0.12f, y, length + 0.1f}, {0.06f, 0.18f});
  }
  b.Box({0, 0.55f, length * 0.5f}, {0.3f, 1.1f, length}).Unseen();
}

void Post(Builder& b, Vec3 at, int seed) {
  const auto placed = b.At(at);
  b.Paint(kTimber.Shaded(0.9f + 0.15f * CellValue(seed, 1))).Cylinder({0, -0.4f, 0}, {0, 1.f, 0}, 0.16f, 6).Solid();
}

bool NearARoad(const Landscape& land, Vec2 place) {
  for (const Road& road : land.plan.roads) {
    const float clear = road.width * 0.5f + kRoadClearance;
    for (size_t i = 1; i < road.centre.size(); ++i) {
      const Vec2 a = road.centre[i - 1], b = road.centre[i];
      if (glm::distance(Lerp(a, b, NearestAlong(a, b, place)), place) < clear) return true;
    }
  }
  return false;
}

struct Bridge {
  Vec2 middle, axis;  ///< Its deck runs along `axis`.

  Vec2 Local(Vec2 place) const {
    const Vec2 apart = place - middle;
    return {glm::dot(apart, {axis.y, -axis.x}), glm::dot(apart, axis)};
  }
  bool OnDeck(Vec2 place) const {
    const Vec2 local = Local(place);
    return std::abs(local.x) <= kDeckHalfWidth && std::abs(local.y) <= kDeckHalfLength;
  }
};

/// The road's points from where it leaves the bridge's railings, for `kApproach` metres outward, `step` being +1 or
/// -1 along the road.
Line Approach(const Bridge& bridge, const Line& centre, int start, int step) {
  Line points;
  float length = 0.f;
  for (int i = start; i >= 0 && i < int(centre.size()) && length < kApproach; i += step) {
    if (std::abs(bridge.Local(centre[size_t(i)]).y) < kRailsFrom) continue;
    if (!points.empty()) length += glm::distance(points.back(), centre[size_t(i)]);
    points.push_back(centre[size_t(i)]);
  }
  return points;
}

void GuardApproaches(const Landscape& land, const Bridge& bridge, std::vector<Work>& works) {
  for (const Road& road : land.plan.roads) {
    const auto onDeck = [&](Vec2 place) { return bridge.OnDeck(place); };
    const auto first = std::ranges::find_if(road.centre, onDeck);
    if (first == road.centre.end()) continue;
    const auto last = std::find_if(road.centre.rbegin(), road.centre.rend(), onDeck);
    const int from = int(first - road.centre.begin()), to = int(road.centre.rend() - last) - 1;
    for (const Line& approach : {Approach(bridge, road.centre, from, -1), Approach(bridge, road.centre, to, 1)}) {
      for (size_t i = 1; i < approach.size(); ++i) {
        const Vec2 direction = glm::normalize(approach[i] - approach[i - 1]);
        for (const float side : {-1.f, 1.f}) {
          const Vec2 aside = Vec2{direction.y, -direction.x} * kRailOffset * side;
          const Vec3 a = land.OnGround(approach[i - 1] + aside), b = land.OnGround(approach[i] + aside);
          works.push_back(
              {PlaceOf(a), [a, b, seed = int(works.size())](Builder& builder) { RailPanel(builder, a, b, seed); }});
        }
      }
    }
  }
}

/// Outward from the river's middle at `place`, the first dry ground, if it is near enough.
std::optional<Vec2> BankTop(const Landscape& land, Vec2 place, Vec2 outward) {
  constexpr float kStep = 0.5f;
  for (float out = kStep; out < kFarthestBank; out += kStep) {
    const Vec2 at = place + outward * out;
    if (land.relief.HeightAt(at) >= kWaterLevel + kDryRise) return at;
  }
  return std::nullopt;
}

void GuardBanks(const Landscape& land, const Bridge& bridge, std::vector<Work>& works) {
  const Line river = Respaced(land.plan.river, kPostSpacing);
  for (size_t i = 1; i < river.size(); ++i) {
    if (glm::distance(river[i], bridge.middle) > kBankReach) continue;
    const Vec2 direction = glm::normalize(river[i] - river[i - 1]);
    for (const float side : {-1.f, 1.f}) {
      const std::optional<Vec2> top = BankTop(land, river[i], Vec2{direction.y, -direction.x} * side);
      if (!top || bridge.OnDeck(*top) || NearARoad(land, *top)) continue;
      const Vec3 at = land.OnGround(*top);
      works.push_back({*top, [at, seed = int(works.size())](Builder& builder) { Post(builder, at, seed); }});
    }
  }
}

}  // namespace

void PlanRiverGuards(const Landscape& land, std::vector<Work>& works) {
  if (land.plan.river.empty()) return;
  for (const Placement& placement : land.plan.props) {
    if (placement.name != kBridge) continue;
    const float yaw = placement.yaw * kDegToRad;
    const Bridge bridge{placement.place, {std::sin(yaw), std::cos(yaw)}};
    GuardApproaches(land, bridge, works);
    GuardBanks(land, bridge, works);
  }
}

}  // namespace content::land
