#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class btBvhTriangleMeshShape;

namespace fc {

/// Triangles to collide with. Any number of mesh colliders may share one, and its search tree.
class CollisionMesh {
public:
    /// Three indices make a triangle; both of its sides are solid. A convex collider needs none.
    explicit CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices = {});
    ~CollisionMesh();

    const std::vector<Vec3>& Vertices() const { return vertices; }
    /// The search tree, built on first use; null when there are no triangles.
    btBvhTriangleMeshShape* Tree() const;

private:
    struct Baked;

    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    mutable std::unique_ptr<Baked> baked;
};

} // namespace fc
