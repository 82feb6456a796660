#include "engine/render/pipeline/GpuMesh.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <tuple>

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

/// A stretch of the index buffer: one part's triangles of a submesh, or all of them for a mesh without parts.
struct Run {
    std::size_t start, count;
    int part; ///< -1 for a mesh without parts
};

struct GpuMesh : GpuObject {
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    /// For each order of the triangles (as given, then one for each heading of a mesh sorted by view) and each
    /// submesh, its runs as they are drawn.
    std::vector<std::vector<Run>> runs;
    /// Two bytes an index where the vertices allow it.
    GLenum indexType = GL_UNSIGNED_INT;
};

/// A submesh's triangles from `begin` to `end` in its index list, of one part.
struct Range {
    std::size_t begin, end;
    int part;
};

std::vector<Range> RangesOf(const Mesh& mesh, std::size_t submesh, std::size_t size) {
    if (mesh.parts.empty())
        return {{0, size, -1}};
    std::vector<Range> ranges;
    const auto& starts = mesh.partStarts.at(submesh);
    for (std::size_t part = 0; part + 1 < starts.size(); ++part)
        if (starts[part] < starts[part + 1])
            ranges.push_back({starts[part], starts[part + 1], static_cast<int>(part)});
    return ranges;
}

/// Near to far for an eye that looks along `heading`: by where the middle of each triangle lies along it. The two
/// triangles of a quad stay together, so that their shared corners are shaded once.
template <class Index>
void AppendSorted(std::span<const std::uint32_t> triangles, const std::vector<PackedVertex>& vertices, Vec2 heading,
                  std::vector<Index>& indices) {
    const auto shares = [&](std::size_t i, std::size_t j) {
        int shared = 0;
        for (std::size_t a = i; a < i + 3; ++a)
            shared += static_cast<int>(std::count(&triangles[j], &triangles[j] + 3, triangles[a]));
        return shared >= 2;
    };
    // Each entry is the place along the heading, the first index and how many follow.
    std::vector<std::tuple<float, std::size_t, std::size_t>> keyed;
    keyed.reserve(triangles.size() / 3);
    for (std::size_t i = 0; i + 2 < triangles.size();) {
        const std::size_t count = i + 5 < triangles.size() && shares(i, i + 3) ? 6 : 3;
        Vec3 sum{0};
        for (std::size_t corner = i; corner < i + count; ++corner)
            sum += vertices[triangles[corner]].position;
        sum *= 3.0f / static_cast<float>(count);
        keyed.emplace_back(sum.x * heading.x + sum.z * heading.y, i, count);
        i += count;
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return std::get<0>(entry); });
    for (const auto& [key, first, count] : keyed)
        indices.insert(indices.end(), triangles.begin() + static_cast<std::ptrdiff_t>(first),
                       triangles.begin() + static_cast<std::ptrdiff_t>(first + count));
}

/// With `sortBy`, the triangles follow again in each heading's order, and so do the parts.
template <class Index>
std::vector<Index> JoinIndices(const Mesh& mesh, const std::vector<std::vector<std::uint32_t>>& submeshes,
                               GpuMesh& copy, const std::vector<PackedVertex>* sortBy) {
    std::vector<Index> indices;
    copy.runs.clear();
    for (std::size_t submesh = 0; submesh < submeshes.size(); ++submesh) {
        auto& runs = copy.runs.emplace_back();
        for (const Range& range : RangesOf(mesh, submesh, submeshes[submesh].size())) {
            runs.push_back({indices.size(), range.end - range.begin, range.part});
            indices.insert(indices.end(), submeshes[submesh].begin() + static_cast<std::ptrdiff_t>(range.begin),
                           submeshes[submesh].begin() + static_cast<std::ptrdiff_t>(range.end));
        }
    }
    if (!sortBy)
        return indices;
    for (const Vec2& heading : kViewHeadings) {
        const auto along = [&](const Range& range) {
            if (range.part < 0)
                return 0.0f;
            const Vec3 centre = mesh.parts[range.part].Centre();
            return centre.x * heading.x + centre.z * heading.y;
        };
        for (std::size_t submesh = 0; submesh < submeshes.size(); ++submesh) {
            auto& runs = copy.runs.emplace_back();
            std::vector<Range> ranges = RangesOf(mesh, submesh, submeshes[submesh].size());
            std::ranges::stable_sort(ranges, {}, along);
            for (const Range& range : ranges) {
                runs.push_back({indices.size(), range.end - range.begin, range.part});
                AppendSorted(std::span(submeshes[submesh]).subspan(range.begin, range.end - range.begin), *sortBy,
                             heading, indices);
            }
        }
    }
    return indices;
}

template <class Index>
void UploadIndices(const Mesh& mesh, const std::vector<std::vector<std::uint32_t>>& submeshes, GpuMesh& copy,
                   GLenum usage, const std::vector<PackedVertex>* sortBy) {
    const std::vector<Index> indices = JoinIndices<Index>(mesh, submeshes, copy, sortBy);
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

    const GLenum usage = copy.runs.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(PackedVertex), vertices.data(), usage);
    // A mesh that is edited keeps four bytes, so that it may grow.
    copy.indexType = mesh.IsSealed() && vertices.size() <= std::numeric_limits<std::uint16_t>::max() + 1
                         ? GL_UNSIGNED_SHORT
                         : GL_UNSIGNED_INT;
    const std::vector<PackedVertex>* sortBy = mesh.sortedByView ? &vertices : nullptr;
    if (copy.indexType == GL_UNSIGNED_SHORT)
        UploadIndices<std::uint16_t>(mesh, submeshes, copy, usage, sortBy);
    else
        UploadIndices<std::uint32_t>(mesh, submeshes, copy, usage, sortBy);
    GLuint location = 0;
    for (const auto& [size, type, normalized, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, normalized, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(offset));
    }
    mesh.Uploaded();
}

} // namespace

int DrawSubmesh(const Mesh& mesh, int submesh, int instances, Vec3 towards, std::uint64_t parts) {
    auto& copy = mesh.gpu.Get<GpuMesh>(gl::CurrentContext());
    glBindVertexArray(copy.layout.Id());
    if (std::exchange(mesh.gpu.stale, false))
        Upload(mesh, copy);

    // A sealed mesh that let its copy go has nothing to give a second context (Upload said so).
    const auto submeshes = static_cast<std::size_t>(mesh.SubmeshCount());
    if (copy.runs.size() < submeshes || submesh >= mesh.SubmeshCount())
        return 0;
    std::size_t order = 0;
    if (copy.runs.size() > submeshes && (towards.x != 0 || towards.z != 0)) {
        const Vec2 flat{towards.x, towards.z};
        std::size_t best = 0;
        for (std::size_t i = 1; i < std::size(kViewHeadings); ++i) {
            if (Dot(kViewHeadings[i], flat) > Dot(kViewHeadings[best], flat))
                best = i;
        }
        order = 1 + best;
    }
    // The parts that are drawn and lie one after another in the buffer go in one call.
    const std::size_t indexBytes = copy.indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    int triangles = 0;
    std::size_t start = 0, count = 0;
    const auto draw = [&] {
        if (count == 0)
            return;
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), copy.indexType,
                                reinterpret_cast<const void*>(start * indexBytes), instances);
        triangles += static_cast<int>(count / 3) * instances;
        count = 0;
    };
    for (const Run& run : copy.runs[order * submeshes + static_cast<std::size_t>(submesh)]) {
        if (run.part >= 0 && (parts >> run.part & 1) == 0)
            continue;
        if (count > 0 && run.start != start + count)
            draw();
        if (count == 0)
            start = run.start;
        count += run.count;
    }
    draw();
    return triangles;
}

void DrawCoveringTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace fc
