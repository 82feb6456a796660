#include "engine/render/Mesh.h"

namespace fc {

void Mesh::MarkChanged() {
    gpu.stale = true;
    boundsKnown = boundsFixed;
}

const Bounds& Mesh::GetBounds() const {
    if (!boundsKnown) {
        bounds = {};
        for (const Vertex& vertex : vertices)
            bounds.Include(vertex.position);
        boundsKnown = true;
    }
    return bounds;
}

void Mesh::SetBounds(const Bounds& value) {
    bounds = value;
    boundsKnown = boundsFixed = true;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& submesh : submeshes)
        indices += submesh.size();
    return static_cast<int>(indices / 3);
}

} // namespace fc
