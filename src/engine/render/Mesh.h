#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/gl/GpuCopy.h"

#include <cstdint>
#include <vector>

namespace fc {

/// Surface qualities travel with the vertex, so that one material can serve a whole merged tile or car.
struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;                 ///< (0, 0) is a texture's top left corner.
    Color color{1, 1, 1, 1}; ///< As seen on screen (sRGB), like every colour given to the renderer.
    float gloss = 0;         ///< 0 matt .. 1 lacquer or glass: strength of reflections and of the sun's highlight.
    float emission = 0;      ///< Own light, 0..8 times the colour; 1 looks lit, 3 dazzles.
    float glow = 0;          ///< As emission, but multiplied by the material's "_MKGlowTexStrength".
    float paint = 1;         ///< 0..1: how far the material's "_Color", the renderer's tint and dirt apply.
    std::uint8_t layer = 0;  ///< Which layer of an array texture.
    std::uint8_t bone = 0;   ///< Which bone of a SkinnedMeshRenderer moves it.
};

/// Triangles on the CPU; uploaded when first drawn, freed on the GPU with the mesh.
/// A triangle a, b, c faces along Cross(b - a, c - a): it runs clockwise seen from the front.
class Mesh {
public:
    std::vector<Vertex> vertices;
    /// Triangle indices, one list for each material of the renderer.
    std::vector<std::vector<std::uint32_t>> submeshes;
    /// For a large static mesh seen from many sides, such as a merged block of buildings: its triangles also go to
    /// the GPU in a few orders, near to far along four diagonal headings, and each drawing takes the one that suits
    /// the view, so that the depth test rejects most hidden surfaces before they are shaded. Costs four times the
    /// index memory.
    bool sortedByView = false;

    /// Call after editing a mesh that is in use: it is measured and uploaded again.
    void MarkChanged();

    const Bounds& GetBounds() const;
    /// Replaces the measured bounds for good.
    void SetBounds(const Bounds& value);
    int TriangleCount() const;
    bool HasGloss() const;

    GpuCopy gpu;

private:
    void Measure() const;

    mutable Bounds bounds;
    mutable bool glossy = false;
    mutable bool measured = false;
    bool boundsFixed = false;
};

} // namespace fc
