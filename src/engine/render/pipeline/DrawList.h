#pragma once

#include "engine/render/pipeline/SurfaceShader.h"
#include "engine/render/pipeline/View.h"

#include <functional>
#include <vector>

namespace fc {

class Material;
class Mesh;
class MeshRenderer;

/// A renderer that a view can see, with the mesh for its distance.
struct Visible {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    Bounds bounds;
    float distance;
    /// Of a mesh cut into parts, those that the view may see, one bit each.
    std::uint64_t parts = ~0ULL;
};

/// Every active renderer's bounds, taken once a frame: each view of the frame (the window's, the sun's, reflections
/// and probes) then walks one compact list instead of every renderer and its object.
class Candidates {
public:
    /// Takes the renderers as they stand. Call it when none will move, appear or go before the frame is drawn.
    void Gather();

    /// The renderers inside the frustum that pass the view's layer, distance and size limits.
    std::vector<Visible> FindVisible(const View& view, const Frustum& frustum) const;

private:
    struct Entry {
        const MeshRenderer* renderer;
        Bounds bounds;
        float minDistance, maxDistance;
        int layer;
        bool backdrop;
    };

    std::vector<Entry> entries;
};

/// Takes from each visible mesh cut into parts the parts that `hidden` holds true of, given their bounds in the
/// world, and drops the visibles that are left with none.
void DropHiddenParts(std::vector<Visible>& visibles, const std::function<bool(const Bounds&)>& hidden);

const Material& MaterialOf(const MeshRenderer& renderer, int submesh);

/// One draw call.
struct Draw {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    SurfaceShader::Features features = 0;
    std::uint32_t lamps = 0;
    int layer = 0;
    Color tint;
    float ripples = 1;
    /// One for each bone, or else for each instance.
    std::vector<Mat4> poses;
    bool skinned = false;
    /// Draws are made in rising order of this.
    float order = 0;
    /// Of a mesh cut into parts, those to draw.
    std::uint64_t parts = ~0ULL;
};

/// The draws of one view: solid ones from near to far, so that hidden pixels are never shaded, then blended ones from
/// far to near.
class DrawList {
public:
    /// Fills in the poses and the order.
    void Add(Draw draw, const Visible& visible);
    /// Joins equal solid draws into instanced ones, and sorts.
    void Finish();

    std::vector<Draw> solid, blended;
};

} // namespace fc
