/*
 * Decides what a view draws and in which order. Gather notes the renderers once, and FindVisible
 * then tests those notes for each view and picks a level of detail and the parts in the frustum.
 * DropHiddenParts can take away more parts by a test of the caller's. Add files each draw as solid
 * or blended with a sorting key, and Finish, called after the last Add, sorts both lists and joins
 * like solid draws into batches. Entries and results hold plain pointers, so renderers and meshes
 * must outlive them.
 */
#include "engine/render/pipeline/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/GameObject.h"

#include <tuple>
#include <unordered_map>

namespace fc {
namespace {

/// Things smaller than this on screen are left out.
constexpr float kSmallestPixels = 2.5f;
constexpr float kSmallestRoughPixels = 6;
/// Reflections choose their level of detail as if from this much farther away.
constexpr float kRoughLodFactor = 4;

/// The ground lies behind all that stands on it, and decals come after what they are stuck to.
constexpr float kGroundOrder = 1e4f;
// Added to distances in metres, so the groups stay apart as long as distances remain well below
// 10,000.
constexpr float kDecalOrder = 2e4f;
constexpr float kGroundHeightMetres = 0.6f;

// What the draws of a batch must have in common. The parts belong to it because one batch draws
// the same parts for all its poses. The tuple holds references and must not outlive the draw.
auto Likeness(const Draw& draw) {
    return std::tie(draw.mesh, draw.submesh, draw.material, draw.features, draw.lamps, draw.layer, draw.tint.r,
                    draw.tint.g, draw.tint.b, draw.parts);
}

/// The parts of a mesh that lie in the frustum, one bit each: all for a mesh that is not cut into parts.
std::uint64_t PartsInView(const Mesh& mesh, const MeshRenderer& renderer, const Frustum& frustum) {
    // All bits set also means not zero, so FindVisible does not take an uncut mesh for one out of
    // view.
    if (mesh.parts.empty())
        return ~0ULL;
    const Mat4& world = renderer.Owner().WorldMatrix();
    std::uint64_t inView = 0;
    for (std::size_t part = 0; part < mesh.parts.size(); ++part)
        if (frustum.Touches(mesh.parts[part].Transformed(world)))
            inView |= 1ULL << part;
    return inView;
}

// The poses of a skinned draw are the bones of one body, so they cannot stand for several objects.
// Mirroring reverses the winding of triangles, so mirrored and plain poses need separate batches.
bool CanJoin(const Draw& batch, const Draw& draw) {
    const auto mirrored = [](const Draw& each) { return glm::determinant(Mat3{each.poses.front()}) < 0; };
    return Likeness(batch) == Likeness(draw) && !batch.skinned && !draw.skinned &&
           std::ssize(batch.poses) < SurfaceShader::kMaxPoses && mirrored(batch) == mirrored(draw);
}

} // namespace

void Candidates::Gather() {
    entries.clear();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!bounds.Empty())
            entries.push_back({renderer, bounds, renderer->minDistance, renderer->maxDistance,
                               renderer->Owner().Layer(), renderer->backdrop});
    }
}

std::vector<Visible> Candidates::FindVisible(const View& view, const Frustum& frustum) const {
    // A larger bias makes things count as nearer: in a rough view with bias 2, a distance of 30
    // chooses the mesh for 60.
    const float lodFactor = (view.rough ? kRoughLodFactor : 1) / Quality::Preset().lodBias;
    const float smallest = view.rough ? kSmallestRoughPixels : kSmallestPixels;
    // In a perspective view a metre's size on screen falls with distance; in an orthographic one it stays.
    const bool perspective = view.orthographicSize <= 0;
    const float pixelsPerMetre = view.PixelsPerMetre(1);
    std::vector<Visible> found;
    for (const Entry& entry : entries) {
        if (entry.backdrop != view.backdrop || !InMask(view.cullingMask, entry.layer))
            continue;
        const float distance = entry.bounds.DistanceTo(view.eye);
        const float layerLimit = view.backdrop ? 0 : view.layerCullDistances[entry.layer];
        // The near limit is included and the far one is not, so renderers for 0 to 50 and from 50
        // on change over without gap or overlap. A far limit of 0 means none.
        if (distance < entry.minDistance || (entry.maxDistance > 0 && distance >= entry.maxDistance) ||
            (layerLimit > 0 && distance >= layerLimit))
            continue;
        const float across = Length(entry.bounds.Size()) * pixelsPerMetre;
        // Multiplying the limit by the distance avoids a division by zero when the eye is inside
        // the bounds. At 1000 pixels per metre, something 0.5 across is kept up to 200 metres: 500
        // against 2.5 * 200.
        if (across < smallest * (perspective ? distance : 1) || !frustum.Touches(entry.bounds))
            continue;
        const auto& mesh = entry.renderer->MeshAt(distance * lodFactor);
        if (!mesh)
            continue;
        if (const std::uint64_t parts = PartsInView(*mesh, *entry.renderer, frustum))
            found.push_back({entry.renderer, mesh.get(), entry.bounds, distance, parts});
    }
    return found;
}

void DropHiddenParts(std::vector<Visible>& visibles, const std::function<bool(const Bounds&)>& hidden) {
    std::erase_if(visibles, [&](Visible& visible) {
        const std::vector<Bounds>& parts = visible.mesh->parts;
        if (parts.empty())
            return false;
        const Mat4& world = visible.renderer->Owner().WorldMatrix();
        // Asks just about parts still in view, and clears the bits of the hidden ones. The entry
        // goes when no bit is left; uncut meshes were kept above.
        for (std::size_t part = 0; part < parts.size(); ++part)
            if ((visible.parts >> part & 1) != 0 && hidden(parts[part].Transformed(world)))
                visible.parts &= ~(1ULL << part);
        return visible.parts == 0;
    });
}

// Both a list that is too short and an empty slot lead to the default material.
const Material& MaterialOf(const MeshRenderer& renderer, int submesh) {
    const auto& materials = renderer.sharedMaterials;
    return submesh < std::ssize(materials) && materials[submesh] ? *materials[submesh] : *Material::Default();
}

// Mesh, material and features must be filled in before. A renderer without bones gets its world
// matrix as the one pose, so there is at least one for CanJoin to read.
void DrawList::Add(Draw draw, const Visible& visible) {
    draw.parts = visible.parts;
    draw.poses = visible.renderer->BoneMatrices();
    draw.skinned = !draw.poses.empty();
    if (!draw.skinned)
        draw.poses = {visible.renderer->Owner().WorldMatrix()};

    if (draw.features & SurfaceShader::kBlended) {
        // Sorting is ascending, so negative distances put the farthest first, as blending needs. A
        // decal 5 metres away gets -20005 and comes before a pane at 80 metres with -80.
        draw.order = -visible.distance - (draw.material->decal ? kDecalOrder : 0);
        blended.push_back(std::move(draw));
        return;
    }
    // Of two things that the camera is inside of, the smaller is in front.
    draw.order = visible.distance + 0.05f * Length(visible.bounds.Size());
    if (draw.material->decal)
        draw.order += kDecalOrder;
    else if (visible.bounds.max.y < kGroundHeightMetres)
        draw.order += kGroundOrder;
    solid.push_back(std::move(draw));
}

void DrawList::Finish() {
    // A stable sort keeps draws with equal keys in the order they were added.
    std::ranges::stable_sort(solid, {}, &Draw::order);
    std::vector<Draw> batches;
    std::unordered_map<const Mesh*, std::vector<std::size_t>> batchesOfMesh;
    // A batch keeps the place of its first, nearest draw, and later ones add just their pose. When
    // it is full, CanJoin refuses and the next draw opens another.
    for (Draw& draw : solid) {
        auto& candidates = batchesOfMesh[draw.mesh];
        const auto match = std::ranges::find_if(candidates, [&](std::size_t i) { return CanJoin(batches[i], draw); });
        if (match != candidates.end()) {
            batches[*match].poses.push_back(draw.poses.front());
        } else {
            // Noted before the push, the size is the index the new batch will get. Indices stay
            // valid when the vector grows, unlike pointers.
            candidates.push_back(batches.size());
            batches.push_back(std::move(draw));
        }
    }
    solid = std::move(batches);
    // Blended draws are not joined, since that would pull some out of their order from back to
    // front.
    std::ranges::stable_sort(blended, {}, &Draw::order);
}

} // namespace fc
