#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/gl/GpuCopy.h"

#include <array>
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

/// A Vertex as the GPU takes it, 36 bytes instead of 68: the normal in ten bits an axis, colour and surface in bytes,
/// each light as the root of its share of kMaxEmission.
struct PackedVertex {
    static constexpr float kMaxEmission = 8;
    static PackedVertex Pack(const Vertex& vertex);

    Vec3 position;
    /// x, y and z in ten signed bits each, from bit 0 up.
    std::uint32_t normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
    /// Gloss, emission, glow, paint.
    std::array<std::uint8_t, 4> surface;
    /// Bone, layer and two unused.
    std::array<std::uint8_t, 4> boneAndLayer;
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

    /// A large static mesh may be cut into squares of the ground that views cull one by one (GroupIntoParts), so
    /// that a tile on the edge of the view sends only what lies inside it. Each submesh's index list holds the
    /// triangles of the first part, then those of the second, and so on.
    static constexpr int kMaxParts = 64;
    /// Around each part's triangles, in the mesh's own space; empty for a mesh that is culled whole.
    std::vector<Bounds> parts;
    /// For each submesh, where each part's indices begin in its list, and then where the last one ends.
    std::vector<std::vector<std::uint32_t>> partStarts;

    /// Call after editing a mesh that is in use: it is measured and uploaded again.
    void MarkChanged();

    /// For a large mesh that is never edited or read again, such as a merged piece of a city: measures it, packs
    /// `vertices` as the GPU takes them, moves `submeshes` aside, and lets both go once they are uploaded (where the
    /// program allows it: CpuCopiesReleasable).
    void Seal();
    bool IsSealed() const { return sealed; }
    /// A sealed mesh's vertices and index lists until its upload.
    const std::vector<PackedVertex>& Packed() const { return packed; }
    const std::vector<std::vector<std::uint32_t>>& SealedIndices() const { return sealedIndices; }
    /// The renderer has uploaded the mesh.
    void Uploaded() const;

    const Bounds& GetBounds() const;
    /// Replaces the measured bounds for good.
    void SetBounds(const Bounds& value);
    int TriangleCount() const;
    bool HasGloss() const;
    /// The index lists, counted: unlike `submeshes` these hold for a sealed mesh after its upload too.
    int SubmeshCount() const;
    bool SubmeshEmpty(int submesh) const;

    GpuCopy gpu;

private:
    void Measure() const;

    mutable Bounds bounds;
    mutable bool glossy = false;
    mutable bool measured = false;
    bool boundsFixed = false;
    bool sealed = false;
    /// Let go by Uploaded, which is part of drawing and so of a const mesh.
    mutable std::vector<PackedVertex> packed;
    mutable std::vector<std::vector<std::uint32_t>> sealedIndices;
    /// A sealed mesh's index counts, one for each submesh.
    std::vector<std::size_t> sealedIndexCounts;
};

} // namespace fc
