/*
 * Turns the stage's renderers into the arrays that a pass draws from. Measure caches the renderers
 * with their world bounds, and Gather culls that cache for one view and lets each survivor submit
 * itself. Submitting reaches the Add overloads, which fill `instances` and the solid or blended
 * draws. The view, reach and distance that Gather leaves in members are read meanwhile, so Add
 * needs a Gather before it.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"

namespace engine {

Instance Instance::Of(const Material& material, const Mat4& localToWorld) {
  // Matrices are stored by column, so the transpose makes each entry a row, with the translation
  // in its w. The fourth row is the same for every affine transform and is dropped.
  const Mat4 rows = glm::transpose(localToWorld);
  return {.rows = {rows[0], rows[1], rows[2]},
          .tint = material.colour,
          .gloss = material.gloss,
          .metal = material.metal,
          .emission = Vec3(material.emission.ToVec4())};
}

void DrawList::Measure() {
  placed_.clear();
  for (Renderer* renderer : Stage::Get().Renderers()) placed_.push_back({renderer, renderer->WorldBounds()});
  measuredChange_ = Stage::Get().RendererChanges();
}

void DrawList::Gather(const View& view) {
  view_ = &view;
  instances.clear();
  solids.clear();
  blended.clear();
  terrains.clear();
  waters.clear();
  if (measuredChange_ != Stage::Get().RendererChanges()) Measure();

  const Camera& camera = *view.camera;
  for (const Placed& placed : placed_) {
    if (!view.frustum.Touches(placed.bounds)) continue;
    Renderer* renderer = placed.renderer;
    if (renderer->forcedOff || (view.isShadow ? !renderer->castsShadow : renderer->shadowOnly)) continue;
    const int layer = renderer->Owner().Layer();
    if (!HasLayer(camera.layers, layer)) continue;
    const float layerReach = camera.cullDistances[layer];
    // A layer distance of 0 sets no limit: with a maxDistance of 300, a layer's 0 gives 300 and
    // its 200 gives 200.
    reach_ = layerReach > 0.f ? std::min(layerReach, renderer->maxDistance) : renderer->maxDistance;
    distance_ = DistanceTo(placed.bounds, view.eye);
    if (distance_ <= reach_) renderer->Guarded([&] { renderer->Submit(*this); });
  }
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Texture* texture, std::span<const Instance> copies,
                   float distance) {
  const bool isBlended = material.blend == Blend::kTransparent || material.blend == Blend::kAdditive;
  if (mesh.indices.empty() || copies.empty() || (view_->isShadow && (isBlended || material.decal))) return;
  // A cut-out's holes are in its texture, which needs the full mesh's corners.
  const bool isCutOut = texture && material.blend == Blend::kCutOut;
  const Mesh& shown = view_->isShadow && !isCutOut ? mesh.ShadowCaster() : mesh;
  (isBlended ? blended : solids)
      .push_back({&shown, &material, texture, int(instances.size()), int(copies.size()), distance});
  // The draw took `instances.size()` as its first instance, so the copies must go in after it:
  // with 5 present, 3 copies become 5 to 7.
  instances.insert(instances.end(), copies.begin(), copies.end());
}

void DrawList::Add(const Mesh& mesh, const Material& material, Colour tint) {
  Instance instance = Instance::Of(material, Mat4{1});
  instance.tint = instance.tint * tint;
  // The distance is the one Gather measured for the renderer that is submitting now.
  Add(mesh, material, material.texture.get(), {&instance, 1}, distance_);
}

const Material& OrPlain(const std::shared_ptr<Material>& material) {
  static const Material kPlain;
  return material ? *material : kPlain;
}

}  // namespace engine
