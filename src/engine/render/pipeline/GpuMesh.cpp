#include "engine/render/pipeline/GpuMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

#include <array>

namespace fc {
namespace {

constexpr float kMaxEmission = 8;

/// The headings, on the ground, that a mesh sorted by view keeps an order of its triangles for.
constexpr Vec2 kViewHeadings[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

struct PackedVertex {
    Vec3 position;
    Vec4 normalAndBone;
    Vec3 uvAndLayer;
    std::array<std::uint8_t, 4> color;
    /// Gloss, emission, glow, paint. The two lights are stored as the root of their share of kMaxEmission.
    std::array<std::uint8_t, 4> surface;
};

struct Attribute {
    GLint size;
    GLenum type;
    std::size_t offset;
};
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, offsetof(PackedVertex, position)},        {4, GL_FLOAT, offsetof(PackedVertex, normalAndBone)},
    {3, GL_FLOAT, offsetof(PackedVertex, uvAndLayer)},      {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, surface)},
};

struct GpuMesh : GpuObject {
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    /// Where each submesh begins in `indices`, and where the last one ends; for a mesh sorted by view, once for
    /// each heading after the order as given.
    std::vector<std::size_t> starts;
};

/// Near to far for an eye that looks along `heading`: by where the middle of each triangle lies along it.
void AppendSorted(const Mesh& mesh, const std::vector<std::uint32_t>& triangles, Vec2 heading,
                  std::vector<std::uint32_t>& indices) {
    std::vector<std::pair<float, std::uint32_t>> keyed;
    keyed.reserve(triangles.size() / 3);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 sum = mesh.vertices[triangles[i]].position + mesh.vertices[triangles[i + 1]].position +
                         mesh.vertices[triangles[i + 2]].position;
        keyed.emplace_back(sum.x * heading.x + sum.z * heading.y, static_cast<std::uint32_t>(i));
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<float, std::uint32_t>::first);
    for (const auto& [key, first] : keyed)
        indices.insert(indices.end(), {triangles[first], triangles[first + 1], triangles[first + 2]});
}

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}

std::uint8_t LightToByte(float light) {
    return light > 0 ? ToByte(std::sqrt(light / kMaxEmission)) : 0;
}

void Upload(const Mesh& mesh, GpuMesh& copy) {
    std::vector<PackedVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
        vertices.push_back({v.position,
                            {v.normal, v.bone},
                            {v.uv, v.layer},
                            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                            {ToByte(v.gloss), LightToByte(v.emission), LightToByte(v.glow), ToByte(v.paint)}});

    const GLenum usage = copy.starts.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    std::vector<std::uint32_t> indices;
    copy.starts = {0};
    for (const auto& submesh : mesh.submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        copy.starts.push_back(indices.size());
    }
    if (mesh.sortedByView) {
        for (const Vec2& heading : kViewHeadings) {
            for (const auto& submesh : mesh.submeshes) {
                AppendSorted(mesh, submesh, heading, indices);
                copy.starts.push_back(indices.size());
            }
        }
    }

    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(PackedVertex), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(), usage);
    GLuint location = 0;
    for (const auto& [size, type, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(offset));
    }
}

} // namespace

int DrawSubmesh(const Mesh& mesh, int submesh, int instances, Vec3 towards) {
    auto& copy = mesh.gpu.Get<GpuMesh>(gl::CurrentContext());
    glBindVertexArray(copy.layout.Id());
    if (std::exchange(mesh.gpu.stale, false))
        Upload(mesh, copy);

    // starts holds one run of submesh + 1 entries, then one of submesh entries for each heading.
    const std::size_t submeshes = mesh.submeshes.size();
    std::size_t slot = static_cast<std::size_t>(submesh);
    if (copy.starts.size() > submeshes + 1 && (towards.x != 0 || towards.z != 0)) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < std::size(kViewHeadings); ++i) {
            if (Dot(kViewHeadings[i], Vec2{towards.x, towards.z}) >
                Dot(kViewHeadings[best], Vec2{towards.x, towards.z}))
                best = i;
        }
        slot += submeshes + best * submeshes;
    }
    const std::size_t start = copy.starts.at(slot);
    const auto count = static_cast<GLsizei>(copy.starts.at(slot + 1) - start);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(start * sizeof(std::uint32_t)), instances);
    return count / 3 * instances;
}

void DrawCoveringTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace fc
