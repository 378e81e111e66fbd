#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture for an Image. It is painted when first drawn, as large as it appears, so it is sharp on every screen and
/// costs nothing until then. Share one between all its uses.
struct Sprite {
  Vec2 size{1.f};  ///< In canvas units.
  /// Paints the whole picture into that many pixels.
  std::function<Bitmap(Int2 pixels)> paint;
  Insets border;           ///< With any, the corners keep their size and the middle stretches.
  float maxDensity = 8.f;  ///< Pixels per unit at most. Keep it near 1 for a picture that fills the screen.
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
