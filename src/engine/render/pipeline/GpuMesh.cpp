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

struct GpuMesh : GpuObject {
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    /// Where each submesh begins in `indices`, and where the last one ends.
    std::vector<std::size_t> starts;
    /// Two bytes an index where the vertices allow it.
    GLenum indexType = GL_UNSIGNED_INT;
};

template <class Index>
std::vector<Index> JoinIndices(const std::vector<std::vector<std::uint32_t>>& submeshes, GpuMesh& copy) {
    std::vector<Index> indices;
    copy.starts = {0};
    for (const auto& submesh : submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        copy.starts.push_back(indices.size());
    }
    return indices;
}

template <class Index>
void UploadIndices(const std::vector<std::vector<std::uint32_t>>& submeshes, GpuMesh& copy, GLenum usage) {
    const std::vector<Index> indices = JoinIndices<Index>(submeshes, copy);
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
    if (copy.indexType == GL_UNSIGNED_SHORT)
        UploadIndices<std::uint16_t>(submeshes, copy, usage);
    else
        UploadIndices<std::uint32_t>(submeshes, copy, usage);
    GLuint location = 0;
    for (const auto& [size, type, normalized, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, normalized, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(offset));
    }
    mesh.Uploaded();
}

} // namespace

int DrawSubmesh(const Mesh& mesh, int submesh, int instances) {
    auto& copy = mesh.gpu.Get<GpuMesh>(gl::CurrentContext());
    glBindVertexArray(copy.layout.Id());
    if (std::exchange(mesh.gpu.stale, false))
        Upload(mesh, copy);

    // A sealed mesh that let its copy go has nothing to give a second context (Upload said so).
    if (std::ssize(copy.starts) < submesh + 2)
        return 0;
    const std::size_t start = copy.starts.at(submesh);
    const auto count = static_cast<GLsizei>(copy.starts.at(submesh + 1) - start);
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
