/*
 * Wraps the mesh's own arrays for Bullet and builds a search tree over them when Tree is first
 * called. Later calls return the same tree, which the mesh owns.
 */
#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace fc {

struct CollisionMesh::Baked {
    // The tree points at this array, so it is declared after it and destroyed before it.
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)) {}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape* CollisionMesh::Tree() const {
    if (indices.size() < 3)
        return nullptr;
    if (!baked) {
        btIndexedMesh part;
        // Leftover indices are ignored: 7 of them make 2 triangles.
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        // Bullet keeps these pointers and copies nothing, so neither vector may change once the
        // tree exists.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = sizeof(Vec3);
        baked = std::make_unique<Baked>();
        baked->triangles.addIndexedMesh(part);
        baked->tree = std::make_unique<btBvhTriangleMeshShape>(&baked->triangles, true);
    }
    return baked->tree.get();
}

} // namespace fc
