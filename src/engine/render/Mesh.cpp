/*
 * Measures meshes, packs their vertices for the GPU and tracks which CPU data is still held. An
 * ordinary mesh is measured lazily: MarkChanged drops the result and the next GetBounds or
 * HasGloss calls Measure. Seal goes one way: it measures, packs and keeps index counts, after
 * which Uploaded may free the packed data while the bounds, gloss and counts still answer.
 */
#include "engine/render/Mesh.h"

#include "engine/core/FreedMemory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace fc {
namespace {

std::uint8_t LightToByte(float light) {
    // The root gives dim light finer steps: an emission of 2 is a quarter of the maximum and is
    // stored as a half. Zero and negative light skip the root.
    return light > 0 ? ToByte(std::sqrt(light / PackedVertex::kMaxEmission)) : 0;
}

/// A signed ten-bit share, as GL reads one back: the nearest of -511 .. 511 over 511.
std::uint32_t TenBits(float share) {
    constexpr float kSteps = 511;
    const auto steps = static_cast<std::int32_t>(std::lround(std::clamp(share, -1.0f, 1.0f) * kSteps));
    // The mask keeps a negative number's upper bits out of the neighbouring axes when Pack joins
    // them: -1 becomes -511, stored as 0x201.
    return static_cast<std::uint32_t>(steps) & 0x3FF;
}

} // namespace

PackedVertex PackedVertex::Pack(const Vertex& v) {
    return {v.position,
            TenBits(v.normal.x) | TenBits(v.normal.y) << 10 | TenBits(v.normal.z) << 20,
            v.uv,
            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
            {ToByte(v.gloss), LightToByte(v.emission), LightToByte(v.glow), ToByte(v.paint)},
            {v.bone, v.layer, 0, 0}};
}

void Mesh::MarkChanged() {
    if (sealed)
        throw std::logic_error("A sealed mesh cannot change");
    gpu.stale = true;
    measured = false;
}

void Mesh::Seal() {
    if (sealed)
        return;
    // Must come before the vertices are let go, since a later Measure would find none. MarkChanged
    // throws from here on, so the result stays valid.
    Measure();
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        packed.push_back(PackedVertex::Pack(vertex));
    // Assigning {} would keep the capacity.
    vertices = std::vector<Vertex>();
    // Counted before the lists move away, because SubmeshCount, SubmeshEmpty and TriangleCount
    // rely on these numbers after the upload.
    for (const auto& submesh : submeshes)
        sealedIndexCounts.push_back(submesh.size());
    sealedIndices = std::exchange(submeshes, {});
    sealed = true;
}

void Mesh::Uploaded() const {
    if (!sealed || !CpuCopiesReleasable())
        return;
    // Capacity, not size, is what the vectors give back.
    std::size_t bytes = packed.capacity() * sizeof(PackedVertex);
    for (const auto& submesh : sealedIndices)
        bytes += submesh.capacity() * sizeof(std::uint32_t);
    FreedMemory::Note(bytes);
    packed = std::vector<PackedVertex>();
    sealedIndices = std::vector<std::vector<std::uint32_t>>();
}

int Mesh::SubmeshCount() const {
    return static_cast<int>(sealed ? sealedIndexCounts.size() : submeshes.size());
}

bool Mesh::SubmeshEmpty(int submesh) const {
    return sealed ? sealedIndexCounts.at(submesh) == 0 : submeshes.at(submesh).empty();
}

const Bounds& Mesh::GetBounds() const {
    if (!measured)
        Measure();
    return bounds;
}

void Mesh::SetBounds(const Bounds& value) {
    bounds = value;
    boundsFixed = true;
}

bool Mesh::HasGloss() const {
    if (!measured)
        Measure();
    return glossy;
}

void Mesh::Measure() const {
    Bounds found;
    glossy = false;
    for (const Vertex& vertex : vertices) {
        found.Include(vertex.position);
        glossy = glossy || vertex.gloss > 0;
    }
    // Bounds given to SetBounds survive each new measurement; only the gloss is then refreshed.
    if (!boundsFixed)
        bounds = found;
    measured = true;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (int submesh = 0; submesh < SubmeshCount(); ++submesh)
        indices += sealed ? sealedIndexCounts[submesh] : submeshes[submesh].size();
    return static_cast<int>(indices / 3);
}

} // namespace fc
