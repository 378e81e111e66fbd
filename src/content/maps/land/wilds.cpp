#include "content/maps/land/wilds.h"

#include <unordered_map>

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/tree_colliders.h"
#include "content/props/nature.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/scatter.h"

namespace content::land {

using namespace engine;
using props::Range;

namespace {

enum Kind { kSpruce, kPine, kOak, kMaple, kBirch, kDeadTree, kBush, kWindfall, kBoulder, kCrag, kKindCount };

struct Species {
  void (*model)(mesh::Builder&, Range);
  float middleFrom, farFrom, seenTo;  ///< Metres. Without a far range, `farFrom` is 0.
  float sway;
  float trunkRadius;  ///< 0 is no tree.
};

constexpr Species kSpecies[kKindCount] = {
    {props::Spruce, 52, 170, 1000, 0.2f, 0.3f}, {props::Pine, 48, 130, 620, 0.3f, 0.28f},
    {props::Oak, 52, 130, 700, 0.15f, 0.38f},   {props::Maple, 52, 130, 700, 0.15f, 0.36f},
    {props::Birch, 45, 115, 560, 0.3f, 0.2f},   {props::DeadTree, 45, 110, 260, 0, 0.27f},
    {props::Bush, 40, 0, 150, 0.04f, 0},        {props::Windfall, 30, 0, 80, 0, 0},
    {props::Boulder, 38, 0, 170, 0, 0},         {props::Boulder, 90, 0, 620, 0, 0},
};

constexpr float kTreeSpacing = 6.4f;
constexpr float kStoneSpacing = 9.f;
/// From the edges of roads and yards, and from the way out of a road's bend: a car that leaves a track by a few
/// metres, or runs straight on out of a bend, finds open ground, not a trunk.
constexpr float kTreeClearance = 6.5f;
constexpr float kStoneClearance = 4.5f;
/// Within this many metres of the edges of roads and yards, where a newcomer wanders off the line with a trailer in
/// tow, two trunks stand either this far apart between their barks or not at all: a car with its trailer that finds
/// its way between them gets through, rather than wedging.
constexpr float kWanderReach = 25.f;
constexpr float kPassage = 4.f;
constexpr float kMostStretch = 1.2f;   ///< Of a stone across, beyond its size.
constexpr float kUnreachable = 535.f;  ///< Beyond the bounds nothing needs a collider.

ScatterKind KindOf(const Species& species) {
  const auto at = [&](Range range) { return mesh::Make([&](mesh::Builder& b) { species.model(b, range); }); };
  ScatterKind kind{.levels = {{at(Range::kNear), 0}, {at(Range::kMiddle), species.middleFrom}},
                   .maxDistance = species.seenTo,
                   .sway = species.sway};
  if (species.farFrom > 0.f) kind.levels.push_back({at(Range::kFar), species.farFrom});
  return kind;
}

/// Plants and places things, place by place.
class Planter {
 public:
  Planter(Object& wilds, const Landscape& land, Terrain& terrain)
      : trees_(wilds.AddChild("Trees")),
        crowns_(wilds.AddChild("Crowns")),
        rocks_(wilds.AddChild("Rocks")),
        land_(land),
        terrain_(terrain),
        scatter_(wilds.Add<Scatter>()) {
    for (const Species& species : kSpecies) {
      scatter_.AddKind(KindOf(species));
      colliders_.emplace_back(species.model, species.trunkRadius);
    }
    const auto stone = mesh::Make([](mesh::Builder& b) { props::Boulder(b, Range::kNear); });
    for (Vec3 point : stone->positions) {
      if (std::ranges::find(stoneHull_, point) == stoneHull_.end()) stoneHull_.push_back(point);
      stoneReach_ = std::max(stoneReach_, glm::length(Vec2{point.x, point.z}));
    }
  }

  /// Visits one place in each square of that size. Each square draws from a sequence of its own, so that a road or a
  /// yard laid anew changes only what grows beside it, never the woods as a whole.
  void Sow(float spacing, std::uint64_t sowing, void (Planter::*grow)(Vec2)) {
    const int count = int(kMapSize / spacing);
    for (int z = 0; z < count; ++z) {
      for (int x = 0; x < count; ++x) {
        random_ = Random{(sowing << 48) ^ (std::uint64_t(z) << 24) ^ std::uint64_t(x)};
        const Vec2 jitter{random_.Range(0.12f, 0.88f), random_.Range(0.12f, 0.88f)};
        (this->*grow)((Vec2{x, z} + jitter) * spacing - kMapSize * 0.5f);
      }
    }
  }

  void GrowPlant(Vec2 place) {
    const float clearance = land_.relief.FromWorks(place);
    const Surface surface = land_.cover.SurfaceAt(place);
    const bool fertile = surface == Surface::kMeadow || surface == Surface::kForestFloor;
    if (clearance < 2.f || !(fertile || (surface == Surface::kRock && random_.Chance(0.15f)))) return;

    const float woods = land_.cover.WoodsAt(place);
    const float copse = SmoothStep(0.45f, 0.8f, Noise(place / 34.f, 30));
    const bool open = clearance > kTreeClearance && land_.relief.FromRunOffs(place) > kTreeClearance &&
                      land_.relief.FromVerges(place) > 0.f;
    if (open && random_.Chance(woods * 0.8f + copse * 0.3f + 0.012f) && !Wedges(place, clearance)) {
      PlantTree(TreeFor(place, woods), place);
    } else if (random_.Chance(0.05f + woods * 0.25f + copse * 0.25f + (clearance < 7.f ? 0.2f : 0.f))) {
      const bool fallen = woods > 0.7f && clearance > 5.f && random_.Chance(0.2f);
      Place(fallen ? kWindfall : kBush, place, Vec3{random_.Range(0.65f, 1.3f)}, Foliage(), true);
    }
  }

  void LayStone(Vec2 place) {
    const Surface surface = land_.cover.SurfaceAt(place);
    const float aboveWater = land_.relief.HeightAt(place) - kWaterLevel;
    const bool bare = surface == Surface::kRock || surface == Surface::kLimestone;
    const bool awash = std::abs(aboveWater) < 0.7f;
    const float field = SmoothStep(0.35f, 0.75f, Noise(place / 55.f, 31));
    const float chance = bare ? 0.42f : 0.035f + field * 0.3f + (awash ? 0.15f : 0.f);
    if (aboveWater < -0.8f || !random_.Chance(chance)) return;

    const float size = bare ? random_.Range(1.f, 4.2f) : 0.5f + std::pow(random_.Value(), 3.f) * 2.f;
    // Measured from its widest, as it may be stretched.
    const float clearance = size * kMostStretch * stoneReach_ + kStoneClearance;
    if (std::min(land_.relief.FromWorks(place), land_.relief.FromRunOffs(place)) < clearance) return;
    if (land_.relief.FromVerges(place) < clearance - kStoneClearance) return;
    const Colour tint =
        surface == Surface::kLimestone || surface == Surface::kDesert ? Colour{1.3f, 1.25f, 1.15f} : kWhite;
    const Vec3 scale = size * Vec3{random_.Range(0.8f, kMostStretch), random_.Range(0.75f, 1.3f), 1.f};
    const ScatterInstance stone =
        Place(size > 1.8f ? kCrag : kBoulder, place, scale, tint.Shaded(random_.Range(0.88f, 1.1f)), true);
    if (!IsReachable(place)) return;
    std::vector<Vec3> hull;
    for (Vec3 point : stoneHull_) hull.push_back(stone.position + stone.rotation * (point * scale));
    rocks_.Add<ConvexCollider>(std::move(hull));
  }

 private:
  static bool IsReachable(Vec2 place) { return std::max(std::abs(place.x), std::abs(place.y)) < kUnreachable; }

  struct Trunk {
    Vec2 place;
    float radius;
  };
  /// Squares as wide as the farthest two trunks are checked for a passage: only the nine around a place matter.
  static constexpr float kPassageCell = kPassage + 2.f;
  static glm::i64vec2 SquareOf(Vec2 place) { return glm::i64vec2(glm::floor(place / kPassageCell)); }
  static std::int64_t CellOf(glm::i64vec2 square) { return (square.x << 32) ^ (square.y & 0xffffffff); }
  static std::int64_t CellOf(Vec2 place) { return CellOf(SquareOf(place)); }
  /// Whether a trunk here would leave too narrow a way beside one already standing, where a car may wander. A trunk
  /// is at most a metre across, so its own radius is taken as that.
  bool Wedges(Vec2 place, float clearance) const {
    constexpr float kWidestTrunk = 0.5f;
    if (clearance >= kWanderReach || !IsReachable(place)) return false;
    const glm::i64vec2 square = SquareOf(place);
    for (std::int64_t dz = -1; dz <= 1; ++dz) {
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        const auto found = passages_.find(CellOf(square + glm::i64vec2{dx, dz}));
        if (found == passages_.end()) continue;
        for (const Trunk& trunk : found->second) {
          if (glm::distance(trunk.place, place) - trunk.radius - kWidestTrunk < kPassage) return true;
        }
      }
    }
    return false;
  }

  /// Conifers take the heights and the deep woods; each species keeps to stands of its own.
  Kind TreeFor(Vec2 place, float woods) {
    if (random_.Chance(0.012f)) return kDeadTree;
    const float height = land_.relief.HeightAt(place);
    const float conifers =
        (height - 22.f) / 22.f + Noise(place / 85.f, 32) + woods * 0.45f + random_.Range(-0.4f, 0.4f);
    const float stand = Noise(place / 60.f, 33) + random_.Range(-0.35f, 0.35f);
    if (conifers > 0.15f) return stand > 0.3f && height < 48.f ? kPine : kSpruce;
    if (land_.relief.Inland(place) < 70.f && stand > -0.1f) return kPine;
    if (random_.Chance(0.16f)) return kMaple;
    return stand < -0.1f ? kBirch : kOak;
  }

  Colour Foliage() {
    const float warmth = random_.Range(-0.08f, 0.14f);
    return Colour{1.f + warmth, 1.f + warmth * 0.25f, 1.f - warmth * 0.5f}.Shaded(random_.Range(0.88f, 1.1f));
  }

  void PlantTree(Kind kind, Vec2 place) {
    const Vec2 shadeOffset{3.f, 4.f};
    const float size = random_.Range(0.75f, 1.3f);
    const ScatterInstance tree = Place(kind, place, size * Vec3{1, random_.Range(0.9f, 1.15f), 1}, Foliage(), false);
    terrain_.AddFarShade(place + shadeOffset * size, 3.6f * size, 0.75f);
    if (!IsReachable(place)) return;
    passages_[CellOf(place)].push_back({place, kSpecies[kind].trunkRadius * size});
    colliders_[kind].AddTo(trees_, crowns_, tree.position, tree.rotation, tree.scale);
  }

  ScatterInstance Place(Kind kind, Vec2 place, Vec3 scale, Colour tint, bool lying) {
    const Vec3 up = lying ? land_.relief.NormalAt(place) : Normalized(kUp + random_.InSphere() * 0.06f);
    const Quat rotation = RotationBetween(kUp, up) * Euler(0, random_.Range(0.f, 360.f), 0);
    ScatterInstance instance{land_.OnGround(place), rotation, scale, tint};
    scatter_.Add(kind, instance);
    return instance;
  }

  /// Hold the trunks and the crowns of every tree that can be reached, as colliders: thousands of trees need no object
  /// each.
  Object& trees_;
  Object& crowns_;
  Object& rocks_;  ///< Likewise the boulders, whose hulls are in the map's space.
  const Landscape& land_;
  Terrain& terrain_;
  Scatter& scatter_;
  std::vector<TreeColliders> colliders_;  ///< By kind.
  std::vector<Vec3> stoneHull_;
  float stoneReach_ = 0.f;  ///< Metres across the ground from a stone's middle to its farthest point, at size 1.
  Random random_{0};        ///< Drawn from for the square being sown.
  /// The trunks that can be reached, by square of kPassageCell.
  std::unordered_map<std::int64_t, std::vector<Trunk>> passages_;
};

}  // namespace

void AddWilds(Object& map, const Landscape& land, Terrain& terrain) {
  Planter planter(map.AddChild("Wilds"), land, terrain);
  planter.Sow(kTreeSpacing, 1, &Planter::GrowPlant);
  planter.Sow(kStoneSpacing, 2, &Planter::LayStone);
}

}  // namespace content::land
