/*
 * Files shapes by their bounds in two Bullet trees, one for solids and one for triggers, and
 * answers box and segment queries from them. Place and Remove pick the tree by the shape's trigger
 * flag, and the shape itself carries its leaf. Both queries walk the trees that the filter asks
 * for, prune by box, then test each shape more exactly. Their results do not depend on the order
 * of the walk, because ids settle it.
 */
#include "engine/physics/backend/ShapeIndex.h"

namespace fc::physics {
namespace {

/// A moving shape is filed under a box this much too large, so that most steps leave the tree alone.
constexpr float kSlackMetres = 0.5f;
constexpr int kNewShapesWorthBalancing = 500;
/// Bullet joins groups up to this size by an exhaustive search.
constexpr int kExhaustiveGroupSize = 8;

/// Walks a tree, depth first, into every node that `enters` accepts.
template <class Enters, class Visit>
void Walk(const btDbvtNode* node, LayerMask layers, const Enters& enters, const Visit& visit) {
    if (!node || !enters(node->volume))
        return;
    if (node->isinternal()) {
        Walk(node->childs[0], layers, enters, visit);
        Walk(node->childs[1], layers, enters, visit);
    } else if (Shape& shape = *static_cast<Shape*>(node->data); InMask(layers, shape.layer)) {
        visit(shape);
    }
}

} // namespace

void ShapeIndex::Place(Shape& shape) {
    if (shape.leaf) {
        // Bullet widens the box it is given when the leaf has to move, so it gets a copy.
        // `shape.bounds` must stay exact for Near.
        btDbvtVolume padded = shape.bounds;
        TreeOf(shape).update(shape.leaf, padded, kSlackMetres);
    } else {
        shape.leaf = TreeOf(shape).insert(shape.bounds, &shape);
    }
}

// Call this before the shape's trigger flag changes, or the leaf would be sought in the wrong
// tree.
void ShapeIndex::Remove(Shape& shape) {
    if (shape.leaf)
        TreeOf(shape).remove(std::exchange(shape.leaf, nullptr));
    // Without this, an index balanced at 2000 shapes and emptied to 100 would wait for 2500 before
    // the next rebuild; now it waits for 600.
    balancedCount = std::min(balancedCount, solids.m_leaves + triggers.m_leaves);
}

void ShapeIndex::Balance() {
    const int count = solids.m_leaves + triggers.m_leaves;
    if (count < balancedCount + kNewShapesWorthBalancing)
        return;
    balancedCount = count;
    solids.optimizeTopDown(kExhaustiveGroupSize);
    triggers.optimizeTopDown(kExhaustiveGroupSize);
}

void ShapeIndex::Near(const btDbvtVolume& volume, ShapeFilter filter, std::vector<Shape*>& found) const {
    found.clear();
    const auto meets = [&](const btDbvtVolume& box) { return Intersect(box, volume); };
    const auto collect = [&](Shape& shape) {
        // The leaf's box may be padded, so the exact bounds are tested again.
        if (meets(shape.bounds))
            found.push_back(&shape);
    };
    Walk(filter.solids ? solids.m_root : nullptr, filter.layers, meets, collect);
    Walk(filter.triggers ? triggers.m_root : nullptr, filter.layers, meets, collect);
    std::ranges::sort(found, {}, &Shape::id);
}

std::optional<ShapeHit> ShapeIndex::Cast(const btVector3& from, const btVector3& to, ShapeFilter filter) const {
    btVector3 inverse;
    unsigned int backwards[3];
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by the whole length makes distances fractions of the segment: from x = 2 to x =
        // 6 the inverse is 0.25, and a box face at x = 3 is met at 0.25. An axis without movement
        // gets a huge number instead of a division by zero.
        inverse[axis] = to[axis] == from[axis] ? BT_LARGE_FLOAT : 1 / (to[axis] - from[axis]);
        backwards[axis] = inverse[axis] < 0;
    }

    std::optional<ShapeHit> nearest;
    const auto crosses = [&](const btDbvtVolume& box) {
        // Padded, or a ray down the seam between two slabs could slip past both.
        const btVector3 pad(0.01f, 0.01f, 0.01f);
        const btVector3 corners[2] = {box.Mins() - pad, box.Maxs() + pad};
        btScalar entry = 0;
        // Each hit lowers the upper limit, so boxes that begin beyond the nearest hit are skipped.
        return btRayAabb2(from, inverse, backwards, corners, entry, 0, nearest ? nearest->fraction : 1);
    };
    const auto test = [&](const Shape& shape) {
        const auto hit = CastSegment(shape.Placed(), from, to);
        if (hit && (!nearest || std::pair(hit->fraction, shape.id) < std::pair(nearest->fraction, nearest->shape->id)))
            nearest = ShapeHit{*hit, &shape};
    };
    Walk(filter.solids ? solids.m_root : nullptr, filter.layers, crosses, test);
    Walk(filter.triggers ? triggers.m_root : nullptr, filter.layers, crosses, test);
    return nearest;
}

} // namespace fc::physics
