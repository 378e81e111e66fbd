#pragma once

#include "engine/render/gl/shaders.h"
#include "engine/render/picture.h"

namespace engine {
class Mesh;
class RenderTexture;
class Texture;
}  // namespace engine

namespace engine::gl {

/// Whether the processor does the GPU's work.
bool IsSoftware();

/// What every pass draws with.
struct Gpu {
  ShaderLibrary shaders;
  DrawStats stats;
  VertexArray noVertices;
  const bool isSoftware = IsSoftware();

  /// From the bound vertex array, and counted, with the number of vertices that the indices reach in each copy.
  void DrawTriangles(int firstIndex, int indexCount, int vertexCount, int instances = 1);
  /// One triangle over the viewport, for a shader that places it itself.
  void CoverView();

 private:
  int verticesSinceFlush_ = 0;
};

// These bring the GPU's copy up to date first.

void BindTexture(Unit unit, const Texture& texture);
/// As the vertex array, with the attributes from kPosition to kLocal fed.
void BindMesh(const Mesh& mesh);

/// For a camera to draw into, with depth and `samples` to each pixel, up to what the GPU allows.
void BeginScene(const RenderTexture& target, int samples);
/// Makes what was drawn the texture's contents.
void EndScene(const RenderTexture& target);
/// To draw straight into the texture.
void BindColourOnly(const RenderTexture& target);
/// Copies the target's picture pixel for pixel into the default framebuffer, from its bottom left, and leaves that
/// framebuffer bound.
void CopyToScreen(const RenderTexture& target);
/// A texture of the same size, without multisampling, that lives as long as the target's GPU copy.
const RenderTexture& DraftOf(const RenderTexture& target);
/// Whether what was last drawn into it covers everything behind it.
bool& IsOpaque(const RenderTexture& target);

/// A normal in the bytes that vertices keep it in.
inline std::array<std::int8_t, 4> PackNormal(Vec3 normal) {
  const glm::ivec3 scaled = glm::clamp(normal * 127.f + 128.5f, 1.f, 255.f);
  return {std::int8_t(scaled.x - 128), std::int8_t(scaled.y - 128), std::int8_t(scaled.z - 128), 0};
}

/// What the GPU holds of each vertex of a mesh.
struct Vertex {
  Vec3 position;
  std::array<std::int8_t, 4> normal;
  Pixel colour;
  Vec2 uv;

  /// Feeds the attributes from kPosition to kUv, for vertices that start with one of these.
  static void Feed(size_t stride);
};

}  // namespace engine::gl
