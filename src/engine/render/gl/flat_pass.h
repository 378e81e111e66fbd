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

  /// The camera's picture that the screen's batches show whole, pixel for pixel, untinted and nowhere else, if any.
  /// Since its copy covers all that comes before it, the camera may finish it straight onto the screen instead.
  const RenderTexture* FindBackdrop(const FlatQueue& queue, Int2 screen);
  /// `backdropShown` when the picture that FindBackdrop found is on the screen already: it and all before it are
  /// left out.
  void DrawOnScreen(const FlatQueue& queue, Int2 size, bool backdropShown = false);
  /// Those that are placed on a layer that the view's camera sees.
  void DrawInWorld(const FlatQueue& queue, const View& view);
  /// Replaces the whole viewport.
  void Fill(const Texture& texture, Colour tint = kWhite);

 private:
  enum class Clipping { kByScissor, kByShader };

  /// From the run numbered `firstRun`.
  void Draw(const FlatBatch& batch, const Mat4& toClip, Clipping clipping, bool blended, size_t firstRun = 0);

  Gpu& gpu_;
  std::optional<Int2> screen_;  ///< While drawing on a screen of that size.
  VertexArray array_;
  Buffer vertices_;
  Buffer indices_;
  FlatQueue inWorld_;
  /// Where FindBackdrop found it, in the queue and in that batch.
  size_t backdropBatch_ = 0, backdropRun_ = 0;
  FlatBatch filling_;
};

}  // namespace engine::gl
