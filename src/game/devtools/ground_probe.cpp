/*
 * Finds which ground lies under the mouse and keeps its index in currentSplat. The surface of the
 * collider that was hit is first sought in the VHX list; failing that, a terrain with the same
 * surface is looked up and its splat maps are sampled at the hit's uv. Only the terrain path
 * passes the result on to the scene manager.
 */
#include "game/devtools/ground_probe.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/foundation/scene_manager.h"
#include "game/vehicles/drivetrain/splat_map_reader.h"
#include "game/vehicles/effects/vhx/package_assets.h"

using namespace engine;

namespace {

/// The ground with no colour at all in any of the maps.
constexpr int kBareGround = 3;

float Strength(Colour colour) { return colour.r + colour.g + colour.b; }

}  // namespace

void ExampleScript::OnStart() { grounds_ = VHX_GroundMaterials::Instance(); }

void ExampleScript::OnLateFrame() {
  if (!cam) return;
  const std::optional<Hit> hit = Raycast(cam->ScreenRay(Input::MousePosition()), kUnlimited, mask);
  if (!hit) return;
  const std::shared_ptr<const Surface>& surface = hit->collider->SharedSurface();
  if (grounds_) {
    const auto& list = grounds_->frictions;
    // Surfaces match by identity, not by content, and the place in the list is the ground's index.
    const auto found = std::ranges::find(list, surface, &VHX_GroundMaterials::GroundMaterialFrictions::groundMaterial);
    if (found != list.end()) {
      currentSplat = int(found - list.begin());
      return;
    }
  }
  const Ref<KOV_SceneManager> manager = KOV_SceneManager::instance();
  if (!manager) return;
  const auto& terrains = manager->terrains;
  const auto terrain =
      std::ranges::find_if(terrains, [&](KOV_TerrainData* each) { return each && each->physicsMaterial == surface; });
  if (terrain == terrains.end()) return;
  ReadTerrain(**terrain, hit->uv);
  // Runs even when ReadTerrain settled on nothing, and then passes on the index from before.
  manager->currentSplat = currentSplat;
}

void ExampleScript::ReadTerrain(const KOV_TerrainData& terrain, Vec2 uv) {
  const std::vector<KOV_Splatmap>& maps = terrain.Splatmaps;
  const int size = std::max(1, int(terrain.texture_size));
  const int perPixel = std::max(1, compare_per_pixel);
  for (int place = 0; place < int(maps.size()); ++place) {
    // With a size of 512 and a count of 2, places 0 and 1 are read and place 2 is skipped, as 2 /
    // 2 is 1.
    if ((place % size) / perPixel != 0) continue;
    const KOV_Splatmap& map = maps[place];
    if (const int channel = FirstChannelAbove(map.At(uv, terrain.texture_size), compare_threesold); channel >= 0) {
      currentSplat = map.splatmap_indexes[channel];
      // Goes on to the next map, so the last map read that names a ground wins.
      continue;
    }
    const auto strength = [&](const KOV_Splatmap& each) { return Strength(each.At(uv, terrain.texture_size)); };
    float total = 0.f;
    for (const KOV_Splatmap& each : maps) total += strength(each);
    // A faint colour in any map, even a skipped one, keeps the former index.
    if (total <= 0.f) currentSplat = map.splatmap_indexes[kBareGround];
  }
}
