/*
 * Stores each item in a leaf cube, so that a search can skip whole cubes that lie beyond its
 * radius. Adding first grows the root until it contains the point, then walks down by octant and
 * may split the leaf it reaches. Growing gathers the entries and adds them again under a larger
 * root. Nodes own their children, and a node that has children holds no entries itself.
 */
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace fc {

/// Items at points, found by distance. Cubes split in eight once they hold more than a few items, down to a smallest
/// size; the root doubles towards an item that falls outside it. Sizes are edge lengths in metres.
template <class T>
class PointOctree {
public:
    PointOctree(float worldSize, Vec3 centre, float minNodeSize) : minSize(minNodeSize), root(worldSize, centre) {}

    void Add(T item, Vec3 position) {
        // One doubling may not reach a distant point, so this repeats until the root contains it.
        while (!root.Contains(position))
            Grow(position);
        root.Add({std::move(item), position}, minSize);
        ++count;
    }
    /// Appends every item within `radius` of `position` to `result`, which it empties first.
    void GetNearby(Vec3 position, float radius, std::vector<T>& result) const {
        result.clear();
        root.Collect(position, radius, result);
    }
    std::size_t Count() const { return count; }

private:
    static constexpr std::size_t kItemsBeforeSplit = 8;

    struct Entry {
        T item;
        Vec3 position;
    };
    struct Node {
        Node(float nodeSize, Vec3 nodeCentre) : size(nodeSize), centre(nodeCentre) {}

        bool Contains(Vec3 p) const {
            const float half = size / 2;
            return std::abs(p.x - centre.x) <= half && std::abs(p.y - centre.y) <= half &&
                   std::abs(p.z - centre.z) <= half;
        }
        // One bit per axis: x adds 1, y adds 2, z adds 4. A point on a dividing plane goes to the
        // upper side. The child centres made in Add must follow the same bits.
        int ChildIndex(Vec3 p) const {
            return (p.x >= centre.x ? 1 : 0) | (p.y >= centre.y ? 2 : 0) | (p.z >= centre.z ? 4 : 0);
        }
        void Add(Entry entry, float minSize) {
            // The eight children are made together, so the first one stands for them all.
            if (children[0]) {
                Node& child = *children[ChildIndex(entry.position)];
                child.Add(std::move(entry), minSize);
                return;
            }
            entries.push_back(std::move(entry));
            // The ninth item triggers a split unless the halves would be smaller than minSize.
            // That limit also ends the recursion when many items share one point; such a leaf
            // grows without bound.
            if (entries.size() <= kItemsBeforeSplit || size / 2 < minSize)
                return;
            for (int index = 0; index < 8; ++index) {
                const Vec3 offset{index & 1 ? 1.0f : -1.0f, index & 2 ? 1.0f : -1.0f, index & 4 ? 1.0f : -1.0f};
                // A child's centre lies a quarter of the edge from this one on each axis: a cube
                // of size 8 at 0 gets children of size 4 at -2 and +2.
                children[index] = std::make_unique<Node>(size / 2, centre + offset * (size / 4));
            }
            // The entries are taken out first, so this node is left with none. All of them may
            // land in one child, which then splits in its turn.
            std::vector<Entry> held = std::exchange(entries, {});
            for (Entry& heldEntry : held) {
                Node& child = *children[ChildIndex(heldEntry.position)];
                child.Add(std::move(heldEntry), minSize);
            }
        }
        void Collect(Vec3 p, float radius, std::vector<T>& result) const {
            // The distance from the point to the cube, against the radius.
            const Vec3 outside = glm::max(glm::abs(p - centre) - Vec3{size / 2}, Vec3{0});
            // Beside a cube of size 2 at the origin, the point (3, 0, 0) is 2 outside, so a radius
            // of 1 skips the cube with everything below it. Inside the cube the distance is 0.
            if (SqrLength(outside) > radius * radius)
                return;
            for (const Entry& entry : entries)
                if (SqrLength(entry.position - p) <= radius * radius)
                    result.push_back(entry.item);
            for (const auto& child : children)
                if (child)
                    child->Collect(p, radius, result);
        }

        float size;
        Vec3 centre;
        std::vector<Entry> entries;
        std::array<std::unique_ptr<Node>, 8> children;
    };

    void Grow(Vec3 towards) {
        const Vec3 direction{towards.x >= root.centre.x ? 1.0f : -1.0f, towards.y >= root.centre.y ? 1.0f : -1.0f,
                             towards.z >= root.centre.z ? 1.0f : -1.0f};
        // The centre moves by half the old edge, so the old cube becomes exactly one octant of the
        // new one. From size 8 at 0 towards x = 10, the new root has size 16 at x = 4 and spans -4
        // to 12.
        Node bigger(root.size * 2, root.centre + direction * (root.size / 2));
        std::vector<Entry> all;
        // The entries must leave the old nodes before the assignment below destroys them. They go
        // back through the node's Add, which leaves count alone.
        Gather(root, all);
        root = std::move(bigger);
        for (Entry& entry : all)
            root.Add(std::move(entry), minSize);
    }
    static void Gather(Node& node, std::vector<Entry>& all) {
        for (Entry& entry : node.entries)
            all.push_back(std::move(entry));
        for (auto& child : node.children)
            if (child)
                Gather(*child, all);
    }

    float minSize;
    Node root;
    std::size_t count = 0;
};

} // namespace fc
