// A developer's probe of the ground under the mouse: it names the ground the wheels would feel there, as the car's
// splat reader does under the car. Nothing in the game places it.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace engine {
class Camera;
struct Hit;
}  // namespace engine
struct KOV_Splatmap;
class KOV_TerrainData;
struct VHX_GroundMaterials;

/// After every frame casts a ray from its camera through the mouse. A collider of one of the VHX ground surfaces names
/// that ground; one of a terrain that the scene's manager lists is read from the terrain's splat maps, and the
/// ground found there becomes the manager's currentSplat.
class ExampleScript : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  engine::LayerMask mask = engine::kAllLayers;
  float compare_threesold = 0.5f;  ///< The share of a colour above which it names its ground.
  int compare_per_pixel = 1;       ///< Of the terrain's splat maps, those whose place in the list is below this count.
  int currentSplat = 0;            ///< An index into the VHX ground list.

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void ReadTerrain(const KOV_TerrainData& terrain, engine::Vec2 uv);

  std::shared_ptr<const VHX_GroundMaterials> grounds_;
};
