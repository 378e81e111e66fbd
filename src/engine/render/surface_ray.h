// Rays against what is drawn rather than against colliders: a tap on a car finds its painted panel, not the rough box
// that the physics sees.
//
//     if (auto hit = RaycastSurfaces(body.renderers, camera.ScreenRay(finger), 100.f)) PlaceSticker(hit->point);
#pragma once

#include <optional>
#include <span>

#include "engine/render/mesh_renderer.h"

namespace engine {

struct SurfaceHit {
  Ref<MeshRenderer> renderer;
  Vec3 point;
  Vec3 normal;           ///< Of the triangle, towards the ray's side.
  float distance = 0.f;  ///< Metres along the ray.
  Vec2 uv;               ///< The texture coordinate there, when the mesh has them.
};

/// The nearest triangle of the renderer's mesh that the ray meets within `distance`, from either side.
std::optional<SurfaceHit> RaycastSurface(MeshRenderer& renderer, Ray ray, float distance);
/// The nearest among those renderers that are shown; empty references are passed over.
std::optional<SurfaceHit> RaycastSurfaces(std::span<const Ref<MeshRenderer>> renderers, Ray ray, float distance);

}  // namespace engine
