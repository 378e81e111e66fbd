// How the interface gets drawn: as flat triangles, handed over each time a frame is drawn.
//
//     FlatBatch::Wanted().Bind(this, [this](FlatQueue& queue) {
//       batch_.Clear();
//       batch_.Use(atlas.get());
//       batch_.AddQuad(area, uvs, colour);
//       queue.push_back(&batch_);
//     });
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/bitmap.h"

namespace engine {

class FlatBatch;
class Texture;

/// The batches of a frame, which must outlive its drawing. Those on the screen are drawn in this order, over
/// everything; those in the world far to near, after the camera's transparent things.
using FlatQueue = std::vector<const FlatBatch*>;

struct FlatVertex {
  Vec2 position;
  Vec2 uv;
  Pixel colour;  ///< Multiplies the texture. Neither is premultiplied.
};

/// Unlit, blended, two-sided triangles, drawn in the order added. Each change of texture or clip costs a draw call.
class FlatBatch {
 public:
  /// Puts a batch in the world, on the plane z = 0 of `localToWorld`.
  struct Placement {
    Mat4 localToWorld{1};
    int layer = 0;
    bool depthTest = true;  ///< Hidden by what is in front of it.
  };
  /// Triangles that share their state.
  struct Run {
    const Texture* texture;
    std::optional<Rect> clip;
    int firstIndex;
    int indexCount;
    int vertexCount;
  };

  /// Raised once for each frame that is drawn, and never otherwise.
  static Event<FlatQueue&>& Wanted();

  /// None puts it on the screen, with positions in pixels from the bottom left.
  std::optional<Placement> placement;

  /// Keeps the memory and the placement.
  void Clear();
  /// For the triangles that follow. No texture is plain white. The clip is in the units of the positions.
  void Use(const Texture* texture, const std::optional<Rect>& clip = {});
  /// The indices count from the first of these vertices.
  void AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
  /// The corners go round the quad.
  void AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d);
  void AddQuad(const Rect& area, const Rect& uvs, Colour colour);

  const std::vector<FlatVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Run>& Runs() const { return runs_; }

 private:
  std::vector<FlatVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
  const Texture* texture_ = nullptr;
  std::optional<Rect> clip_;
};

}  // namespace engine
