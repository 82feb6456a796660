/*
 * Draws tyre marks as ribbons of quads in one mesh of fixed size. AddSkidMark stores a section in
 * the ring, links it to the section before it and has the quad between them written; LateUpdate
 * then passes on all of a frame's changes at once. Callers hold the thread of a mark by handing
 * back the index they were given, so several marks can grow at the same time.
 */
#include "game/vehicle/physics/effects/Skidmarks.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

constexpr float kMinSqrDistance = Square(Skidmarks::MIN_DISTANCE);
/// Beyond this a section starts a new mark, rather than stretch the old one across a jump.
constexpr float kMaxSqrDistance = 10 * kMinSqrDistance;
constexpr float kAlphaSteps = 255;
constexpr float kNeverCulledMetres = 5000;
constexpr int kQuadVertexCount = 4;
constexpr std::uint32_t kQuadIndices[] = {0, 2, 1, 2, 3, 1};

} // namespace

void Skidmarks::OnCreate() {
    // Vertices are written as world positions, so an offset of the owner would shift the marks.
    if (SqrLength(Owner().Position()) >= 1e-10f) {
        Log::Warning("Skidmarks transform must be at 0,0,0. Setting it to zero now.");
        Owner().SetPose({}, {});
    }
    marksMesh = std::make_shared<Mesh>();
    marksMesh->vertices.resize(MAX_MARKS * kQuadVertexCount);
    // All indices start at 0, so quads not yet written have no area and draw nothing.
    marksMesh->submeshes.emplace_back(MAX_MARKS * std::size(kQuadIndices), 0);
    marksMesh->SetBounds({Vec3{-kNeverCulledMetres}, Vec3{kNeverCulledMetres}});

    mr = Owner().AddComponent<MeshRenderer>(marksMesh, skidmarksMaterial);
    mr->castShadows = mr->receiveShadows = false;
    mr->SetEnabled(false);
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float opacity, int lastIndex) {
    // Alpha is rounded down to steps of 1/255: 0.5 becomes 127/255, and anything below 1/255
    // becomes 0, which ends the mark.
    return AddSkidMark(pos, normal, kBlack.WithAlpha(std::floor(Clamp01(opacity) * kAlphaSteps) / kAlphaSteps),
                       lastIndex);
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, Color colour, int lastIndex) {
    if (colour.a == 0)
        return -1;
    MarkSection section{.Pos = pos + normal * GROUND_OFFSET, .Normal = normal, .Colour = colour};
    if (lastIndex != -1) {
        MarkSection& last = skidmarks.at(lastIndex);
        const Vec3 path = section.Pos - last.Pos;
        // Below 0.25 m nothing is added and the caller keeps its index. The mark is extended up to
        // about 0.79 m, the root of 10 * 0.0625.
        if (SqrLength(path) < kMinSqrDistance)
            return lastIndex;
        if (SqrLength(path) <= kMaxSqrDistance) {
            const Vec3 toLeft = Normalized(Cross(path, normal)) * (MARK_WIDTH / 2);
            section.LastIndex = lastIndex;
            section.Posl = section.Pos + toLeft;
            section.Posr = section.Pos - toLeft;
            // Only now is it known which way the mark's first section faces.
            if (last.LastIndex == -1) {
                last.Posl = last.Pos + toLeft;
                last.Posr = last.Pos - toLeft;
            }
        }
    }
    skidmarks[markIndex] = section;
    UpdateSkidmarksMesh(markIndex);
    // Returns the slot just filled and moves on to the next; after 511 comes 0.
    return std::exchange(markIndex, (markIndex + 1) % MAX_MARKS);
}

void Skidmarks::UpdateSkidmarksMesh(int index) {
    const MarkSection& current = skidmarks[index];
    if (current.LastIndex == -1)
        return;
    const MarkSection& last = skidmarks[current.LastIndex];
    // Section 10 owns vertices 40 to 43 and indices 60 to 65. The previous section's edge is
    // copied in, so overwriting that section later leaves this quad whole.
    const int firstVertex = index * kQuadVertexCount;
    std::vector<Vertex>& vertices = marksMesh->vertices;
    vertices[firstVertex] = {last.Posl, last.Normal, {0, 0}, last.Colour};
    vertices[firstVertex + 1] = {last.Posr, last.Normal, {1, 0}, last.Colour};
    vertices[firstVertex + 2] = {current.Posl, current.Normal, {0, 1}, current.Colour};
    vertices[firstVertex + 3] = {current.Posr, current.Normal, {1, 1}, current.Colour};

    std::size_t entry = index * std::size(kQuadIndices);
    for (const std::uint32_t corner : kQuadIndices)
        marksMesh->submeshes.front()[entry++] = firstVertex + corner;
    meshUpdated = true;
}

void Skidmarks::LateUpdate() {
    // The renderer stays off until the first quad has been written.
    if (!std::exchange(meshUpdated, false))
        return;
    marksMesh->MarkChanged();
    mr->SetEnabled(true);
}

} // namespace fc
