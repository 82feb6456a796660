/*
 * Makes repeatable noise by hashing grid corners with CellNoise, blending between them in Octave
 * and adding ever finer layers in TilingNoise.
 */
#include "engine/render/texture/Noise.h"

#include <cstdint>

namespace fc {
namespace {

float Octave(Vec2 uv, int cells, int seed) {
    const Vec2 position = glm::fract(uv) * static_cast<float>(cells);
    const int x = FloorToInt(position.x), y = FloorToInt(position.y);
    // The remainder wraps the last cell's far corners to the first cell, which makes the edges
    // meet: with 4 cells, column 3 blends towards column 0.
    const auto corner = [&](int dx, int dy) { return CellNoise((x + dx) % cells, (y + dy) % cells, seed); };
    const float across = SmoothStep(0, 1, glm::fract(position.x));
    const float down = SmoothStep(0, 1, glm::fract(position.y));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across), down);
}

} // namespace

float CellNoise(int x, int y, int seed) {
    // Adding 1 to the seed keeps cell 0, 0 with seed 0 from hashing to plain 0.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u +
                         static_cast<std::uint32_t>(seed + 1) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ bits >> 15) >> 8) * 0x1p-24f;
}

float TilingNoise(Vec2 uv, int cells, int octaves, int seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
        // Doubling whole cells keeps the finer layers tiling, and a new seed gives each its own
        // pattern. Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that keeps the sum
        // in 0..1; octaves must be at least 1.
        sum += weight * Octave(uv, cells << octave, seed + 101 * octave);
        total += weight;
    }
    return sum / total;
}

} // namespace fc
