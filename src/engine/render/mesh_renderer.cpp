/*
 * Turns a mesh, its material and its properties into at most one draw list entry for a view.
 * Submit measures the object, drops it if it would look too small, picks a detail level by
 * distance and packs tint, mud and squash into one instance. The bounds come from a cache that a
 * move, another mesh or a new mesh revision makes stale.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Pixels across, below which a thing is skipped.
constexpr float kLeastVisibleSize = 1.5f;
constexpr float kLeastCasterSize = 8.f;

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh || mesh->positions.empty()) return Bounds{};
  if (measured_.mesh != mesh.get() || measured_.revision != mesh->Revision()) {
    measured_ = {mesh.get(), mesh->Revision(), mesh->LocalBounds().Transformed(Owner().LocalToWorld())};
  }
  return measured_.bounds;
}

void MeshRenderer::OnEnabled() {
  // Moves made while it was off were not heard.
  measured_.mesh = nullptr;
  Renderer::OnEnabled();
}

void MeshRenderer::Submit(DrawList& list) {
  const View& view = list.CurrentView();
  const Bounds bounds = WorldBounds();
  // The bounds' diagonal is held against this. If PixelSizeAt gives 0.01, a shadow view skips what
  // is under 0.08, another view what is under 0.015.
  const float leastSize = view.PixelSizeAt(list.Distance()) * (view.isShadow ? kLeastCasterSize : kLeastVisibleSize);
  if (glm::length(bounds.Size()) < leastSize) return;

  const Mesh* shown = mesh.get();
  for (const DetailLevel& level : detailLevels) {
    // The last level that passes wins, hence the near to far order. If the winner has no mesh,
    // nothing is drawn.
    if (view.ApparentDistance(list.Distance()) >= level.from * view.detailRange) shown = level.mesh.get();
  }
  if (!shown) return;

  const Material& surface = OrPlain(material);
  Instance instance = Instance::Of(surface, Owner().LocalToWorld());
  instance.tint = instance.tint * properties.tint;
  instance.mud = Clamp01(properties.mud);
  instance.cutOff = properties.cutOff;
  if (properties.emission) instance.emission = Vec3(properties.emission->ToVec4());
  if (properties.squash != Vec2{}) {
    instance.squash = {properties.squash, 2.f / (mesh->LocalBounds().Size().y * std::abs(Owner().Scale().y))};
  }

  const auto replaced = properties.textures.find(surface.textureName);
  const Texture* texture = replaced == properties.textures.end() ? surface.texture.get() : replaced->second.get();
  list.Add(*shown, surface, texture, {&instance, 1}, glm::distance(view.eye, bounds.Centre()));
}

}  // namespace engine
