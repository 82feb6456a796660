#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace fc {

class Mesh;

/// Draws one submesh with the program in use, uploading the mesh first if need be. Gives the number of triangles.
/// `towards` is the direction of view in the mesh's own space; a mesh sorted by view draws its triangles in the
/// order that best meets it, others ignore it. Of a mesh cut into parts only those in `parts`, one bit each, are drawn.
int DrawSubmesh(const Mesh& mesh, int submesh, int instances, Vec3 towards = {}, std::uint64_t parts = ~0ULL);

/// Draws one triangle that covers the viewport; the vertex shader makes its corners from gl_VertexID.
void DrawCoveringTriangle();

} // namespace fc
