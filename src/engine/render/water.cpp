/*
 * Turns the overlap of a water sheet and its terrain into a depth map and a mesh of the tiles that
 * hold water, then hands both to the draw list. The first Submit outside a shadow pass runs
 * Survey, which measures the depths first, because the choice of tiles reads them back. Later
 * calls reuse the result and look only for the ripple's source and the wave picture.
 */
#include "engine/render/water.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain.h"
#include "engine/render/wave_field.h"

namespace engine {
namespace {

constexpr float kSurveySpacing = 1.f;  // Metres between depth samples, where the limit allows.
constexpr int kMaxSurveySize = 768;
constexpr int kTileSamples = 32;        // The sheet is made of tiles, and those under dry land are left out.
constexpr float kOpenSeaDropOff = 8.f;  // Samples over which the bottom falls away where the terrain ends.
constexpr float kRippleReach = 1.5f;    // Metres above or below the surface, besides the object's own size.

Rect AreaOf(const Bounds& bounds) { return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}}; }

void AddSheet(Mesh& mesh, Vec2 min, Vec2 max) {
  if (max.x <= min.x || max.y <= min.y) return;
  const std::uint32_t first = mesh.positions.size();
  mesh.positions.insert(mesh.positions.end(),
                        {{min.x, 0, min.y}, {min.x, 0, max.y}, {max.x, 0, max.y}, {max.x, 0, min.y}});
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

// Looks one sample beyond the tile on each side as well, so that a shoreline just across the
// border does not lose the strip of sheet that leads to it.
bool HasWater(const Bitmap& depths, Int2 tile) {
  const Int2 begin = tile * kTileSamples;
  for (int y = begin.y - 1; y <= begin.y + kTileSamples; ++y) {
    for (int x = begin.x - 1; x <= begin.x + kTileSamples; ++x) {
      if (depths.Contains(x, y) && depths.At(x, y).r > 0) return true;
    }
  }
  return false;
}

/// Where the tiles' borders lie along one axis, with the sheet's own ends before and after them.
std::vector<float> Borders(float sheetMin, float surveyMin, float surveyMax, float sheetMax, int tiles) {
  // Gives tiles + 3 borders, and so tiles + 2 strips. A sheet over 0..100 surveyed over 20..60 in
  // two tiles gives 0, 20, 40, 60, 100.
  std::vector<float> borders{sheetMin};
  for (int i = 0; i <= tiles; ++i) borders.push_back(glm::mix(surveyMin, surveyMax, float(i) / float(tiles)));
  borders.push_back(sheetMax);
  return borders;
}

Bitmap MeasureDepths(const Terrain& terrain, const Rect& area, const Rect& sheet, float level) {
  // Rounded up to whole tiles, on which Survey relies when it divides the map's size. A side of
  // 100 m gets 4 tiles, or 128 samples 0.78 m apart; one of 2000 m stops at 24 tiles, or 768
  // samples.
  const Int2 tiles = glm::ceil(glm::min(area.Size() / kSurveySpacing, float(kMaxSurveySize)) / float(kTileSamples));
  Bitmap depths(tiles * kTileSamples);
  const Vec2 spacing = area.Size() / Vec2(depths.Size());
  const Rect& land = AreaOf(terrain.WorldBounds());
  const bool reachesOpenSea = !land.Contains(sheet.min) || !land.Contains(sheet.max);
  for (int y = 0; y < depths.Height(); ++y) {
    for (int x = 0; x < depths.Width(); ++x) {
      const Vec2 place = area.min + (Vec2(x, y) + 0.5f) * spacing;
      float depth = level - terrain.HeightAt(place);
      if (reachesOpenSea) {
        const Vec2 toEdge = glm::min(place - land.min, land.max - place) / spacing;
        // Blends from the measured depth at 8 samples inside the terrain's edge to the greatest at
        // 1 sample, half and half at 4.5, so that the bottom has no step where the terrain ends.
        depth = Lerp(depth, WaterDraw::kGreatestDepth, InverseLerp(kOpenSeaDropOff, 1.f, std::min(toEdge.x, toEdge.y)));
      }
      // The root spends more of the map's levels on shallow water: a share of 0.01 is stored as
      // 0.1. Whatever reads the map must square it.
      depths.Set(x, y, {std::sqrt(InverseLerp(WaterDraw::kLeastDepth, WaterDraw::kGreatestDepth, depth)), 0.f, 0.f});
    }
  }
  return depths;
}

}  // namespace

Water::Water() { castsShadow = false; }
Water::~Water() = default;

Bounds Water::WorldBounds() const { return Bounds::Around(Owner().Position(), {size.x, 0.f, size.y}); }

void Water::Survey() {
  const Rect sheet = AreaOf(WorldBounds());
  const Rect land = terrain ? AreaOf(terrain->WorldBounds()) : Rect{};
  surveyed_ = {glm::max(sheet.min, land.min), glm::min(sheet.max, land.max)};
  surface_ = std::make_unique<Mesh>();
  // Taken without an overlap, and so without a terrain; past this branch `terrain` can be
  // dereferenced. The single white sample stands for the greatest depth everywhere.
  if (surveyed_.Size().x <= 0.f || surveyed_.Size().y <= 0.f) {
    surveyed_ = sheet;
    depthMap_ = std::make_unique<Texture>(Bitmap({1, 1}, kWhite));
    return AddSheet(*surface_, sheet.min, sheet.max);
  }

  depthMap_ = std::make_unique<Texture>(MeasureDepths(*terrain, surveyed_, sheet, Owner().Position().y));
  const Int2 tiles = depthMap_->Size() / kTileSamples;
  const auto xs = Borders(sheet.min.x, surveyed_.min.x, surveyed_.max.x, sheet.max.x, tiles.x);
  const auto zs = Borders(sheet.min.y, surveyed_.min.y, surveyed_.max.y, sheet.max.y, tiles.y);
  for (int z = 0; z < tiles.y + 2; ++z) {
    for (int x = 0; x < tiles.x + 2; ++x) {
      // The strips outside the survey follow the nearest tile: with 4 tiles, strips 0 to 5 ask
      // tiles 0, 0, 1, 2, 3, 3. Strips without width are dropped by AddSheet.
      const Int2 nearestTile = glm::clamp(Int2{x, z} - 1, Int2{0}, tiles - 1);
      if (HasWater(depthMap_->Pixels(), nearestTile)) AddSheet(*surface_, {xs[x], zs[z]}, {xs[x + 1], zs[z + 1]});
    }
  }
}

void Water::Submit(DrawList& list) {
  if (list.CurrentView().isShadow) return;
  if (!surface_) Survey();
  Vec3 ripple;
  for (const Ref<Object>& maker : rippleObjects) {
    if (!maker || !maker->IsActive()) continue;
    const Vec3 position = maker->Position();
    // Half the object's height is allowed for, so one with a y scale of 2 counts up to 2.5 m from
    // the surface.
    if (std::abs(position.y - Owner().Position().y) > kRippleReach + maker->Scale().y / 2.f) continue;
    ripple = {position.x, position.z, maker->Scale().x};
    break;
  }
  const Texture* waveMap = waves && waveHeight != 0.f ? waves->Picture().get() : nullptr;
  // The list gets bare pointers, so this object must outlive its use of them.
  list.waters.push_back({this, surface_.get(), surveyed_, depthMap_.get(), ripple, waveMap, waveHeight});
}

}  // namespace engine
