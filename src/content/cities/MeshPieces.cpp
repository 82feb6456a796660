/*
 * Collects finished meshes and one open builder, and joins them into a single mesh in the order
 * they were added. Closing moves the open builder's content to the end of the finished list, which
 * is how absorbing and joining keep that order. Joining hands the pieces over and leaves the list
 * empty.
 */
#include "content/cities/MeshPieces.h"

#include "engine/render/mesh/MeshParts.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace fc::content {

bool MeshPieces::Empty() const {
    return open.Empty() && std::ranges::all_of(done, [](const auto& mesh) { return mesh->vertices.empty(); });
}

// An empty builder adds nothing, so closing twice leaves no blank piece behind.
void MeshPieces::Close() {
    if (!open.Empty())
        done.push_back(open.Build());
}

// What is open here closes first, or it would land after the part's pieces instead of before them.
void MeshPieces::Absorb(MeshPieces&& part) {
    Close();
    part.Close();
    std::ranges::move(part.done, std::back_inserter(done));
    part.done.clear();
}

std::shared_ptr<Mesh> MeshPieces::JoinSealed(float partMetres) {
    // With nothing finished and no cutting asked for, the builder can seal its own content and the
    // join is skipped.
    if (done.empty() && partMetres <= 0)
        return open.BuildSealed();
    std::shared_ptr<Mesh> joined = Join();
    if (partMetres > 0)
        GroupIntoParts(*joined, partMetres);
    joined->Seal();
    return joined;
}

std::shared_ptr<Mesh> MeshPieces::Join() {
    Close();
    // A lone piece is handed over as it is, without copying its vertices.
    if (done.size() == 1)
        return std::exchange(done, {}).front();
    auto joined = std::make_shared<Mesh>();
    std::size_t vertexCount = 0, submeshCount = 0;
    for (const auto& piece : done) {
        vertexCount += piece->vertices.size();
        // Pieces may have different numbers of submeshes. The joined mesh takes the largest
        // number, and a piece with fewer adds nothing to the rest.
        submeshCount = std::max(submeshCount, piece->submeshes.size());
    }
    joined->vertices.reserve(vertexCount);
    joined->submeshes.resize(submeshCount);
    for (std::size_t submesh = 0; submesh < submeshCount; ++submesh) {
        std::size_t indexCount = 0;
        for (const auto& piece : done)
            indexCount += submesh < piece->submeshes.size() ? piece->submeshes[submesh].size() : 0;
        joined->submeshes[submesh].reserve(indexCount);
    }
    for (auto& piece : std::exchange(done, {})) {
        // Indices count from their own piece's first vertex, so they shift by what is already
        // joined: after a piece of 100 vertices, index 7 of the next one becomes 107.
        const auto first = static_cast<std::uint32_t>(joined->vertices.size());
        joined->vertices.insert(joined->vertices.end(), piece->vertices.begin(), piece->vertices.end());
        for (std::size_t submesh = 0; submesh < piece->submeshes.size(); ++submesh)
            for (const std::uint32_t index : piece->submeshes[submesh])
                joined->submeshes[submesh].push_back(first + index);
        piece.reset(); // each piece goes as soon as it is copied
    }
    return joined;
}

} // namespace fc::content
