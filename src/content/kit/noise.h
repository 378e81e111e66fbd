// Repeatable noise for shapes, textures and landscapes.
#pragma once

#include "engine/core/math.h"

namespace content {

/// A number in 0..1 that is always the same for the same cell and seed.
float CellValue(int x, int y, int seed = 0);

/// Smooth, about -1..1, in lumps one unit across.
float Noise(engine::Vec2 at, int seed = 0);
float Noise(engine::Vec3 at, int seed = 0);
/// Noise with finer noise on top, each octave half the size and strength of the last.
float Fractal(engine::Vec2 at, int octaves, int seed = 0);

}  // namespace content
