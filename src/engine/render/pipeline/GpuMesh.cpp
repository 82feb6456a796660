#include "engine/render/pipeline/GpuMesh.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

#include <array>
#include <limits>

namespace fc {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    bool normalized;
    std::size_t offset;
};
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, false, offsetof(PackedVertex, position)},
    {4, GL_INT_2_10_10_10_REV, true, offsetof(PackedVertex, normal)},
    {2, GL_FLOAT, false, offsetof(PackedVertex, uv)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, surface)},
    {2, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, boneAndLayer)},
};

/// The headings, on the ground, that a mesh sorted by view keeps an order of its triangles for.
constexpr Vec2 kViewHeadings[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

struct GpuMesh : GpuObject {
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    /// Where each submesh begins in `indices`, and where the last one ends; for a mesh sorted by view, then where
    /// each one ends in every heading's order.
    std::vector<std::size_t> starts;
    /// Two bytes an index where the vertices allow it.
    GLenum indexType = GL_UNSIGNED_INT;
};

/// Near to far for an eye that looks along `heading`: by where the middle of each triangle lies along it.
template <class Index>
void AppendSorted(const std::vector<std::uint32_t>& triangles, const std::vector<PackedVertex>& vertices, Vec2 heading,
                  std::vector<Index>& indices) {
    std::vector<std::pair<float, std::size_t>> keyed;
    keyed.reserve(triangles.size() / 3);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 sum =
            vertices[triangles[i]].position + vertices[triangles[i + 1]].position + vertices[triangles[i + 2]].position;
        keyed.emplace_back(sum.x * heading.x + sum.z * heading.y, i);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<float, std::size_t>::first);
    for (const auto& [key, first] : keyed)
        indices.insert(indices.end(), triangles.begin() + static_cast<std::ptrdiff_t>(first),
                       triangles.begin() + static_cast<std::ptrdiff_t>(first + 3));
}

/// With `sortBy`, the triangles follow again in each heading's order.
template <class Index>
std::vector<Index> JoinIndices(const std::vector<std::vector<std::uint32_t>>& submeshes, GpuMesh& copy,
                               const std::vector<PackedVertex>* sortBy) {
    std::vector<Index> indices;
    copy.starts = {0};
    for (const auto& submesh : submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        copy.starts.push_back(indices.size());
    }
    if (!sortBy)
        return indices;
    for (const Vec2& heading : kViewHeadings) {
        for (const auto& submesh : submeshes) {
            AppendSorted(submesh, *sortBy, heading, indices);
            copy.starts.push_back(indices.size());
        }
    }
    return indices;
}

template <class Index>
void UploadIndices(const std::vector<std::vector<std::uint32_t>>& submeshes, GpuMesh& copy, GLenum usage,
                   const std::vector<PackedVertex>* sortBy) {
    const std::vector<Index> indices = JoinIndices<Index>(submeshes, copy, sortBy);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(Index), indices.data(), usage);
}

void Upload(const Mesh& mesh, GpuMesh& copy) {
    std::vector<PackedVertex> packing;
    if (mesh.IsSealed() && mesh.Packed().empty() && mesh.TriangleCount() > 0)
        Log::Error("A sealed mesh of {} triangles is wanted in a second GL context but kept no vertices",
                   mesh.TriangleCount());
    if (!mesh.IsSealed()) {
        packing.reserve(mesh.vertices.size());
        for (const Vertex& v : mesh.vertices)
            packing.push_back(PackedVertex::Pack(v));
    }
    const std::vector<PackedVertex>& vertices = mesh.IsSealed() ? mesh.Packed() : packing;
    const auto& submeshes = mesh.IsSealed() ? mesh.SealedIndices() : mesh.submeshes;

    const GLenum usage = copy.starts.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(PackedVertex), vertices.data(), usage);
    // A mesh that is edited keeps four bytes, so that it may grow.
    copy.indexType = mesh.IsSealed() && vertices.size() <= std::numeric_limits<std::uint16_t>::max() + 1
                         ? GL_UNSIGNED_SHORT
                         : GL_UNSIGNED_INT;
    const std::vector<PackedVertex>* sortBy = mesh.sortedByView ? &vertices : nullptr;
    if (copy.indexType == GL_UNSIGNED_SHORT)
        UploadIndices<std::uint16_t>(submeshes, copy, usage, sortBy);
    else
        UploadIndices<std::uint32_t>(submeshes, copy, usage, sortBy);
    GLuint location = 0;
    for (const auto& [size, type, normalized, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, normalized, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(offset));
    }
    mesh.Uploaded();
}

} // namespace

int DrawSubmesh(const Mesh& mesh, int submesh, int instances, Vec3 towards) {
    auto& copy = mesh.gpu.Get<GpuMesh>(gl::CurrentContext());
    glBindVertexArray(copy.layout.Id());
    if (std::exchange(mesh.gpu.stale, false))
        Upload(mesh, copy);

    // A sealed mesh that let its copy go has nothing to give a second context (Upload said so).
    if (std::ssize(copy.starts) < submesh + 2)
        return 0;
    // starts holds one run of submesh + 1 entries, then one of submesh entries for each heading.
    const auto submeshes = static_cast<std::size_t>(mesh.SubmeshCount());
    auto slot = static_cast<std::size_t>(submesh);
    if (copy.starts.size() > submeshes + 1 && (towards.x != 0 || towards.z != 0)) {
        const Vec2 flat{towards.x, towards.z};
        std::size_t best = 0;
        for (std::size_t i = 1; i < std::size(kViewHeadings); ++i) {
            if (Dot(kViewHeadings[i], flat) > Dot(kViewHeadings[best], flat))
                best = i;
        }
        slot += submeshes + best * submeshes;
    }
    const std::size_t start = copy.starts.at(slot);
    const auto count = static_cast<GLsizei>(copy.starts.at(slot + 1) - start);
    const std::size_t indexBytes = copy.indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    glDrawElementsInstanced(GL_TRIANGLES, count, copy.indexType, reinterpret_cast<const void*>(start * indexBytes),
                            instances);
    return count / 3 * instances;
}

void DrawCoveringTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace fc
