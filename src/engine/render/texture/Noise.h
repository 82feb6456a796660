#pragma once

#include "engine/core/Math.h"

namespace fc {

/// A fixed random number in 0..1 for a grid cell.
float CellNoise(int x, int y, int seed = 0);

/// Smooth noise in 0..1 that repeats when uv passes 1: `cells` blobs across, and finer ones for each further octave.
float TilingNoise(Vec2 uv, int cells, int octaves = 1, int seed = 0);

} // namespace fc
