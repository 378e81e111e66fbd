/*
 * Collects triangles into one vertex and one index array, split into runs that share a texture and
 * clip. Use only notes the state for what follows; AddTriangles opens a new run when that state
 * differs from the last run's, so repeating the same Use splits nothing. Both quad overloads end
 * up there.
 */
#include "engine/render/flat_batch.h"

#include "engine/render/stage.h"

namespace engine {

Event<FlatQueue&>& FlatBatch::Wanted() { return Stage::Get().flatBatchesWanted; }

void FlatBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  Use(nullptr);
}

void FlatBatch::Use(const Texture* texture, const std::optional<Rect>& clip) {
  texture_ = texture;
  clip_ = clip;
}

void FlatBatch::AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  if (runs_.empty() || runs_.back().texture != texture_ || runs_.back().clip != clip_) {
    runs_.push_back({texture_, clip_, int(indices_.size()), 0, 0});
  }
  // Indices are shifted to count from the batch's first vertex, so this must come before the
  // vertices are added: with 4 present, 0, 1, 2 become 4, 5, 6.
  for (const std::uint32_t index : indices) indices_.push_back(vertices_.size() + index);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  runs_.back().indexCount += int(indices.size());
  runs_.back().vertexCount += int(vertices.size());
}

void FlatBatch::AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d) {
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  const FlatVertex corners[] = {a, b, c, d};
  AddTriangles(corners, kIndices);
}

void FlatBatch::AddQuad(const Rect& area, const Rect& uvs, Colour colour) {
  const Pixel pixel = ToPixel(colour);
  AddQuad({area.min, uvs.min, pixel}, {{area.min.x, area.max.y}, {uvs.min.x, uvs.max.y}, pixel},
          {area.max, uvs.max, pixel}, {{area.max.x, area.min.y}, {uvs.max.x, uvs.min.y}, pixel});
}

}  // namespace engine
