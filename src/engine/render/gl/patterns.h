// The small tiling pictures that give ground, sky, water and mud their detail. Every channel averages about a half.
#pragma once

#include "engine/render/bitmap.h"

namespace engine::gl {

/// Grass, grit, rock, and smooth noise.
Bitmap MakeGroundPatterns();
/// Billowing noise, the same a little further on, and the slopes of waves along x and y.
Bitmap MakeNoise();

}  // namespace engine::gl
