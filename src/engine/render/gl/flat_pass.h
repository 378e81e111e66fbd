#pragma once

#include <optional>

#include "engine/render/flat_batch.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/view.h"

namespace engine::gl {

/// Draws flat batches into the bound framebuffer.
class FlatPass {
 public:
  explicit FlatPass(Gpu& gpu);

  void DrawOnScreen(const FlatQueue& queue, Int2 size);
  /// Those that are placed on a layer that the view's camera sees.
  void DrawInWorld(const FlatQueue& queue, const View& view);
  /// Replaces the whole viewport.
  void Fill(const Texture& texture, Colour tint = kWhite);

 private:
  enum class Clipping { kByScissor, kByShader };

  void Draw(const FlatBatch& batch, const Mat4& toClip, Clipping clipping, bool blended);

  Gpu& gpu_;
  std::optional<Int2> screen_;  ///< While drawing on a screen of that size.
  VertexArray array_;
  Buffer vertices_;
  Buffer indices_;
  FlatQueue inWorld_;
  FlatBatch filling_;
};

}  // namespace engine::gl
