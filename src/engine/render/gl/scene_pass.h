#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/lighting.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// Draws what a camera sees: the sun's shadow map, solid meshes, terrain, sky, water, and last what is blended.
class ScenePass {
 public:
  explicit ScenePass(Gpu& gpu);

  /// With `samples` to each pixel. Leaves the target bound, for EndScene.
  void Draw(const View& view, const RenderTexture& target, int samples);

 private:
  void SendUniforms(const ViewUniforms& uniforms);
  void DrawShadowMap(const Lighting& lighting);
  void DrawTerrain(const TerrainDraw& terrain, LightingVariant lighting);
  void DrawSky(const View& view);
  void DrawWater(const WaterDraw& draw);

  Gpu& gpu_;
  MeshPass meshes_;
  DrawList list_;
  Buffer uniforms_;

  TextureName shadowMap_;
  Framebuffer shadowTarget_;
  int shadowMapSize_ = 0;

  Texture noise_;
  std::optional<Texture> groundPatterns_;  ///< Made for the first terrain.
};

}  // namespace engine::gl
