#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

/// What a frame cost, over all its passes.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  int vertices = 0;  ///< Sent to be shaded: each copy's vertices, which a software driver shades on the main thread.
  /// The share of the sun's shadow map in the figures above.
  int shadowDrawCalls = 0, shadowTriangles = 0, shadowVertices = 0;
  /// Whole pictures copied onto the screen, one of which a camera spares by finishing its picture there.
  int screenCopies = 0;
  /// Shader programs compiled so far, by all passes. A software driver keeps more than a mebibyte for each.
  int programs = 0;
};

/// Draws the game. Make it once an OpenGL ES 3.0 context is current and destroy it before that context; it may come
/// and go at any time in the life of a Runtime. One at a time.
class Picture {
 public:
  /// Throws std::runtime_error when the shaders are missing or the GPU refuses them.
  Picture();
  ~Picture();

  /// Every camera, then the interface, into the default framebuffer at the device's screen size. That framebuffer
  /// needs no depth and no multisampling.
  void Draw();
  /// Waits until the GPU has finished the frame.
  void Finish();
  /// The frame that was just drawn; call it before the window swaps.
  Bitmap Capture();
  const DrawStats& LastFrame() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace engine
