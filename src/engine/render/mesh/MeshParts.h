#pragma once

#include "engine/render/Mesh.h"

namespace fc {

/// Orders the triangles of each submesh by the square of the ground, `metres` wide, that holds their middle, and
/// records the squares as the mesh's parts (Mesh::parts). Squares are taken row by row, and grow until there are
/// no more than Mesh::kMaxParts. Call it before sealing; the same mesh always comes out the same.
void GroupIntoParts(Mesh& mesh, float metres);

} // namespace fc
