#pragma once

#include "engine/core/math.h"

namespace engine {

/// An OpenGL ES 3.0 context that needs no display, current for as long as it lives. Its default framebuffer has the
/// given size in pixels.
class OffscreenContext {
 public:
  /// Throws std::runtime_error, with one line saying why, when there is none to be had.
  explicit OffscreenContext(Int2 size);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
