#pragma once

#include "engine/render/mesh/MeshBuilder.h"

#include <memory>
#include <vector>

namespace fc::content {

/// One merged mesh in the making, which parts made on several threads join in a fixed order: the finished meshes of
/// the parts absorbed so far, then what is being added here. The result is the same as though everything had been
/// added here in that order.
struct MeshPieces {
    std::vector<std::shared_ptr<Mesh>> done;
    MeshBuilder open;

    bool Empty() const;
    /// Closes `open`, so that what comes next lands after it.
    void Close();
    void Absorb(MeshPieces&& part);
    /// All the pieces as one sealed mesh (Mesh::Seal), in order, leaving this empty. With `partMetres`, cut into
    /// parts of that size for culling (GroupIntoParts).
    std::shared_ptr<Mesh> JoinSealed(float partMetres = 0);

private:
    std::shared_ptr<Mesh> Join();
};

} // namespace fc::content
