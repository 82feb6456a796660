/*
 * Finds where a segment enters a single shape and whether two shapes overlap, without needing a
 * Bullet world. CastSegment moves the segment into the shape's space, chooses a cast by shape type
 * and turns the normal back to the world. Overlap measures the distance between two convex shapes,
 * and tests a convex shape against a mesh triangle by triangle.
 */
#include "engine/physics/backend/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <cmath>

namespace fc::physics {
namespace {

// The casts below work in the shape's own space.

/// Exact, where Bullet's iterative cast is centimetres out on a box as large as a street.
std::optional<SegmentHit> CastAtBox(const btBoxShape& box, const btVector3& from, const btVector3& to) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 path = to - from;
    // Entry starts below 0 and exit at 1, the segment's end. A start inside the box leaves the
    // entry negative, which counts as a miss, as does a segment of no length.
    SegmentHit entry{-1, {0, 0, 0}};
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, where dividing would blow up: the segment is either
        // between them all the way or misses the box.
        if (std::abs(path[axis]) < SIMD_EPSILON) {
            if (std::abs(from[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float side = path[axis] > 0 ? -1.0f : 1.0f;
        // With a half extent of 1 and x going from -3 to 1, the near face is met at (-1 + 3) / 4 =
        // 0.5 and the far one at 1.
        const float nearFace = (side * half[axis] - from[axis]) / path[axis];
        exit = std::min(exit, (-side * half[axis] - from[axis]) / path[axis]);
        if (nearFace > entry.fraction) {
            entry = {nearFace, {0, 0, 0}};
            entry.normal[axis] = side;
        }
    }
    // An entry after the exit means that the segment leaves one pair of faces before it gets
    // between another.
    if (entry.fraction < 0 || entry.fraction > exit)
        return std::nullopt;
    return entry;
}

std::optional<SegmentHit> CastAtConvex(const btCollisionShape& shape, const btVector3& from, const btVector3& to) {
    // rayTestSingle wants an object to name in its result; the shape and its pose are passed
    // separately.
    btCollisionObject stand;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &stand, &shape,
                                    btTransform::getIdentity(), result);
    if (!result.hasHit())
        return std::nullopt;
    return SegmentHit{result.m_closestHitFraction, result.m_hitNormalWorld};
}

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        hit = SegmentHit{fraction, normal};
        // The returned fraction becomes the limit for the triangles still to come, so the last hit
        // stored is the nearest.
        return fraction;
    }

    std::optional<SegmentHit> hit;
};

std::optional<SegmentHit> CastAtMesh(const btScaledBvhTriangleMeshShape& mesh, const btVector3& from,
                                     const btVector3& to) {
    // The child mesh is unscaled, so the segment is shrunk to fit it, which leaves fractions along
    // it unchanged. No component of the scale may be 0.
    const btVector3& scale = mesh.getLocalScaling();
    NearestTriangle nearest(from / scale, to / scale);
    // Bullet's cast changes nothing, but is not declared const.
    const_cast<btBvhTriangleMeshShape*>(mesh.getChildShape())->performRaycast(&nearest, from / scale, to / scale);
    if (nearest.hit)
        nearest.hit->normal = (nearest.hit->normal / scale).normalized();
    return nearest.hit;
}

bool OverlapConvex(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    // The distance is between the shapes' cores: a sphere's is a point, a capsule's a segment.
    btGjkEpaSolver2::sResults result;
    const bool coresApart =
        btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result);
    // Spheres of radius 0.5 and 0.3 with centres 0.7 apart overlap, as 0.7 <= 0.8. If the solver
    // finds no distance, the cores meet and that counts as overlap too.
    return !coresApart || result.distance <= a.getMargin() + b.getMargin();
}

struct AnyTriangleTouches final : btTriangleCallback {
    AnyTriangleTouches(const btConvexShape& shape, const btTransform& pose) : shape(shape), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The walk over the triangles cannot be stopped from here, so the rest are skipped
        // cheaply.
        if (found)
            return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        found = OverlapConvex(shape, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape;
    // A copy, because Overlap passes in a temporary.
    btTransform pose;
    bool found = false;
};

} // namespace

std::optional<SegmentHit> CastSegment(PlacedShape target, const btVector3& from, const btVector3& to) {
    const btVector3 localFrom = target.pose.invXform(from);
    const btVector3 localTo = target.pose.invXform(to);
    std::optional<SegmentHit> hit;
    switch (target.shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = CastAtBox(static_cast<const btBoxShape&>(target.shape), localFrom, localTo);
            break;
        case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE:
            hit = CastAtMesh(static_cast<const btScaledBvhTriangleMeshShape&>(target.shape), localFrom, localTo);
            break;
        default: hit = CastAtConvex(target.shape, localFrom, localTo);
    }
    if (hit)
        hit->normal = target.pose.getBasis() * hit->normal;
    return hit;
}

bool Overlap(PlacedShape a, PlacedShape b) {
    // Puts the convex shape first. The swap happens at most once, since it requires `b` to be
    // convex.
    if (!a.shape.isConvex())
        return b.shape.isConvex() && Overlap(b, a);
    const auto& convex = static_cast<const btConvexShape&>(a.shape);
    if (b.shape.isConvex())
        return OverlapConvex(convex, a.pose, static_cast<const btConvexShape&>(b.shape), b.pose);

    // The pose of `a` as seen from the mesh, so that the triangles can be used as they are stored.
    AnyTriangleTouches search(convex, b.pose.inverseTimes(a.pose));
    btVector3 low;
    btVector3 high;
    convex.getAabb(search.pose, low, high);
    // Only triangles near the box round `a` are visited. The cast requires any shape that is not
    // convex to be a btConcaveShape, which a compound is not.
    static_cast<const btConcaveShape&>(b.shape).processAllTriangles(&search, low, high);
    return search.found;
}

} // namespace fc::physics
