/*
 * Reorders a mesh's indices so that triangles close together on the ground form one run, which can
 * then be culled and drawn by itself. It first finds the squares in use, widening them until they
 * fit the limit, then numbers them and rebuilds the submeshes with that numbering. Vertices are
 * not moved.
 */
#include "engine/render/mesh/MeshParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace fc {
namespace {

using GroundSquare = std::pair<int, int>; // row, then column, so that a map walks the squares row by row

// A triangle belongs to one square even if it reaches beyond it. Floor keeps squares equal below
// zero: with 10 metres, a middle at x -3 and z 12 gives row 1, column -1.
GroundSquare SquareOf(const Mesh& mesh, const std::uint32_t* triangle, float metres) {
    const Vec3 middle = (mesh.vertices[triangle[0]].position + mesh.vertices[triangle[1]].position +
                         mesh.vertices[triangle[2]].position) /
                        3.0f;
    return {static_cast<int>(std::floor(middle.z / metres)), static_cast<int>(std::floor(middle.x / metres))};
}

std::map<GroundSquare, int> SquaresOf(const Mesh& mesh, float metres) {
    std::map<GroundSquare, int> squares;
    for (const auto& indices : mesh.submeshes)
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            squares.emplace(SquareOf(mesh, &indices[i], metres), 0);
    return squares;
}

} // namespace

void GroupIntoParts(Mesh& mesh, float metres) {
    if (mesh.IsSealed())
        throw std::logic_error("A sealed mesh cannot be cut into parts");
    std::map<GroundSquare, int> squares = SquaresOf(mesh, metres);
    // The width must be above zero for doubling to have an effect. Squares meet at the origin, so
    // up to four can remain however wide they grow.
    while (std::ssize(squares) > Mesh::kMaxParts) {
        metres *= 2;
        squares = SquaresOf(mesh, metres);
    }
    int next = 0;
    for (auto& [square, part] : squares)
        part = next++;

    // Parts are shared by the submeshes: a number means the same square in each, and its bounds
    // cover the triangles of all.
    mesh.parts.assign(squares.size(), Bounds{});
    mesh.partStarts.clear();
    for (auto& indices : mesh.submeshes) {
        // Each triangle goes to its part's list; the parts' lists, one after another, are the new order.
        std::vector<std::vector<std::uint32_t>> byPart(squares.size());
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Needs the width of the last count, or the square might not be in the map.
            const int part = squares.at(SquareOf(mesh, &indices[i], metres));
            byPart[part].insert(byPart[part].end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                                indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
            for (std::size_t corner = i; corner < i + 3; ++corner)
                mesh.parts[part].Include(mesh.vertices[indices[corner]].position);
        }
        auto& starts = mesh.partStarts.emplace_back();
        indices.clear();
        for (const auto& list : byPart) {
            starts.push_back(static_cast<std::uint32_t>(indices.size()));
            indices.insert(indices.end(), list.begin(), list.end());
        }
        // The closing entry lets part p run from starts[p] to starts[p + 1]. Lists of 6, 0 and 3
        // indices give 0, 6, 6, 9.
        starts.push_back(static_cast<std::uint32_t>(indices.size()));
    }
}

} // namespace fc
