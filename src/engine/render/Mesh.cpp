#include "engine/render/Mesh.h"

namespace fc {

void Mesh::MarkChanged() {
    gpu.stale = true;
    measured = false;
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
