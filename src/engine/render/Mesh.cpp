#include "engine/render/Mesh.h"

#include <cmath>
#include <stdexcept>

namespace fc {
namespace {

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}

std::uint8_t LightToByte(float light) {
    return light > 0 ? ToByte(std::sqrt(light / PackedVertex::kMaxEmission)) : 0;
}

} // namespace

PackedVertex PackedVertex::Pack(const Vertex& v) {
    return {v.position,
            {v.normal, v.bone},
            {v.uv, v.layer},
            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
            {ToByte(v.gloss), LightToByte(v.emission), LightToByte(v.glow), ToByte(v.paint)}};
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
    Measure();
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        packed.push_back(PackedVertex::Pack(vertex));
    // Assigning {} would keep the capacity.
    vertices = std::vector<Vertex>();
    sealed = true;
}

void Mesh::Uploaded() const {
    if (sealed)
        packed = std::vector<PackedVertex>();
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
    if (!boundsFixed)
        bounds = found;
    measured = true;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& submesh : submeshes)
        indices += submesh.size();
    return static_cast<int>(indices / 3);
}

} // namespace fc
