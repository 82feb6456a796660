/*
 * Collects vertices and triangles under a current brush and frame, then hands them over as a Mesh.
 * AddVertex carries its input through the frame and stamps the brush on it, and AddTriangle files
 * indices under the brush's submesh. The methods that take a Mark edit finished vertices, which
 * are already in mesh space, so the current frame has no effect on them.
 */
#include "engine/render/mesh/MeshBuilder.h"

#include <map>
#include <tuple>
#include <utility>

// The brush, the transform and work on finished vertices. The shapes are in MeshBuilderShapes.cpp.

namespace fc {

// Cross products of the axes keep normals upright under uneven scale without a division. With x
// scaled by 2, (1, 1, 0) becomes (1, 2, 0) before normalising. Mirroring turns the sign of all
// three products, hence the negation.
Vec3 MeshBuilder::Frame::Normal(Vec3 n) const {
    const Vec3 normal = Cross(y, z) * n.x + Cross(z, x) * n.y + Cross(x, y) * n.z;
    return Normalized(Mirrors() ? -normal : normal);
}

// True after an odd number of negative scale factors.
bool MeshBuilder::Frame::Mirrors() const {
    return Dot(Cross(x, y), z) < 0;
}

MeshBuilder& MeshBuilder::SetColor(Color color) {
    brush.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::SetGloss(float gloss) {
    brush.gloss = gloss;
    return *this;
}

MeshBuilder& MeshBuilder::SetEmission(float emission) {
    brush.emission = emission;
    return *this;
}

MeshBuilder& MeshBuilder::SetGlow(float glow) {
    brush.glow = glow;
    return *this;
}

MeshBuilder& MeshBuilder::SetPaint(float paint) {
    brush.paint = paint;
    return *this;
}

MeshBuilder& MeshBuilder::SetLayer(int layer) {
    brush.layer = layer;
    return *this;
}

MeshBuilder& MeshBuilder::SetBone(int bone) {
    brush.bone = bone;
    return *this;
}

MeshBuilder& MeshBuilder::SetSubmesh(int submesh) {
    brush.submesh = submesh;
    return *this;
}

MeshBuilder& MeshBuilder::Push() {
    saved.push_back({brush, frame});
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // With nothing saved, size() - 1 wraps round and at() throws. The copies must come before
    // pop_back, which ends the life of `last`.
    const Saved& last = saved.at(saved.size() - 1);
    brush = last.brush;
    frame = last.frame;
    saved.pop_back();
    return *this;
}

// The offset is in the current frame: after Scale by 2, moving 1 along x moves the origin by 2.
MeshBuilder& MeshBuilder::Translate(Vec3 offset) {
    frame.origin = frame.Point(offset);
    return *this;
}

MeshBuilder& MeshBuilder::Rotate(Vec3 eulerDegrees) {
    return RotateBy(Euler(eulerDegrees));
}

MeshBuilder& MeshBuilder::RotateBy(Quat rotation) {
    frame = {frame.Direction(rotation * kRight), frame.Direction(rotation * kUp), frame.Direction(rotation * kForward),
             frame.origin};
    return *this;
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors) {
    frame = {frame.x * factors.x, frame.y * factors.y, frame.z * factors.z, frame.origin};
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    // Layer and bone are cut to 8 bits, so 256 would become 0.
    mesh.vertices.push_back({frame.Point(position), frame.Normal(normal), uv, brush.color, brush.gloss, brush.emission,
                             brush.glow, brush.paint, static_cast<std::uint8_t>(brush.layer),
                             static_cast<std::uint8_t>(brush.bone)});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A mirrored frame reverses the winding; the swap turns the front side back.
MeshBuilder& MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (frame.Mirrors())
        std::swap(b, c);
    auto& indices = Indices(brush.submesh);
    indices.insert(indices.end(), {a, b, c});
    return *this;
}

// Skipped submeshes are created empty. Growing the list may move it, so don't hold the reference
// across a call with a higher submesh.
std::vector<std::uint32_t>& MeshBuilder::Indices(int submesh) {
    if (std::ssize(mesh.submeshes) <= submesh)
        mesh.submeshes.resize(submesh + 1);
    return mesh.submeshes[submesh];
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = frame.Point(vertex.position);
        vertex.normal = frame.Normal(vertex.normal);
        vertex.bone = static_cast<std::uint8_t>(vertex.bone + brush.bone);
        mesh.vertices.push_back(vertex);
    }
    const auto scope = Scoped();
    // Submesh k lands k places after the brush's: with the brush at 2, submeshes 0 and 1 go to 2
    // and 3.
    for (const auto& indices : other.submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
        ++brush.submesh;
    }
    return *this;
}

// Copies across the plane x = 0 of the mesh. With the mark at vertex 10 and 4 vertices since,
// triangle 10, 11, 12 gains the twin 14, 16, 15, its last corners swapped to keep the front
// outside.
MeshBuilder& MeshBuilder::MirrorX(Mark since) {
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size() - since.vertex);
    for (std::uint32_t i = 0; i < count; ++i) {
        Vertex vertex = mesh.vertices[since.vertex + i];
        vertex.position.x = -vertex.position.x;
        vertex.normal.x = -vertex.normal.x;
        mesh.vertices.push_back(vertex);
    }
    for (auto& indices : mesh.submeshes)
        for (std::size_t i = 0, end = indices.size(); i < end; i += 3)
            if (indices[i] >= since.vertex)
                indices.insert(indices.end(), {indices[i] + count, indices[i + 2] + count, indices[i + 1] + count});
    return *this;
}

MeshBuilder& MeshBuilder::Flip(Mark since) {
    // Walks back from the end of each list and stops at the first triangle older than the mark,
    // judged by its first corner.
    for (auto& indices : mesh.submeshes)
        for (std::size_t end = indices.size(); end >= 3 && indices[end - 3] >= since.vertex; end -= 3)
            std::swap(indices[end - 1], indices[end - 2]);
    return Modify(since, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

// Vertices within the same half-millimetre step count as one corner. A crease of 60 degrees gives
// a limit of 0.5, so the faces of a cube, whose normals have a dot product of 0, stay sharp.
MeshBuilder& MeshBuilder::SmoothNormals(Mark since, float creaseDegrees) {
    constexpr float kStepsPerMetre = 2000;
    std::map<std::tuple<int, int, int>, std::vector<Vertex*>> corners;
    Modify(since, [&](Vertex& vertex) {
        const Vec3 p = vertex.position * kStepsPerMetre;
        corners[{RoundToInt(p.x), RoundToInt(p.y), RoundToInt(p.z)}].push_back(&vertex);
    });

    const float limit = std::cos(creaseDegrees * kDegToRad);
    std::vector<Vec3> normals;
    for (const auto& [place, vertices] : corners) {
        // Summing from a copy keeps normals already smoothed out of the later sums.
        normals.clear();
        for (const Vertex* vertex : vertices)
            normals.push_back(vertex->normal);
        for (Vertex* vertex : vertices) {
            Vec3 sum{0};
            for (Vec3 normal : normals)
                if (Dot(normal, vertex->normal) >= limit)
                    sum += normal;
            vertex->normal = Normalized(sum);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Modify(Mark since, const std::function<void(Vertex&)>& edit) {
    for (std::size_t i = since.vertex; i < mesh.vertices.size(); ++i)
        edit(mesh.vertices[i]);
    return *this;
}

// Leaves the builder's mesh empty, so vertex numbers start at 0 again, while brush, frame and
// saved states stay as they were.
std::shared_ptr<Mesh> MeshBuilder::HandOver() {
    auto built = std::make_shared<Mesh>();
    built->vertices = std::exchange(mesh.vertices, {});
    built->submeshes = std::exchange(mesh.submeshes, {});
    for (auto& submesh : built->submeshes)
        submesh.shrink_to_fit();
    return built;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    std::shared_ptr<Mesh> built = HandOver();
    built->vertices.shrink_to_fit();
    return built;
}

std::shared_ptr<Mesh> MeshBuilder::BuildSealed() {
    // Without a snug copy of the vertices first: sealing packs them anew and lets these go.
    std::shared_ptr<Mesh> built = HandOver();
    built->Seal();
    return built;
}

} // namespace fc
