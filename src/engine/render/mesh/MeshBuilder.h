#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <vector>

namespace fc {

enum class Shading { Flat, Smooth };

/// Makes meshes from shapes. Each shape takes the current `brush` and the current transform:
///
///     MeshBuilder b;
///     b.SetColor(kSteel).SetGloss(0.4f).Cylinder({0, 0, 0}, {0, 6, 0}, 0.1f, 0.06f);
///     {
///         auto scope = b.Scoped(); // Restores brush and transform at the closing brace.
///         b.Translate({0, 6, 0}).Rotate({0, 90, 0}).SetGlow(3).Box({0, 0, 0.5f}, {0.3f, 0.1f, 1});
///     }
///     renderer->mesh = b.Build();
///
/// Faces are given clockwise as seen from their front. Solids always face outwards, also under a mirroring transform.
class MeshBuilder {
public:
    using Points = std::vector<Vec3>;
    using Outline = std::vector<Vec2>;

    /// What new vertices get; see Vertex.
    struct Brush {
        Color color{1, 1, 1, 1};
        float gloss = 0;
        float emission = 0;
        float glow = 0;
        float paint = 1;
        int layer = 0;
        int bone = 0;
        int submesh = 0;
        Vec2 uvPerMetre{1, 1}; ///< For faces given without texture coordinates, which are mapped flat.
    };

    /// A place in the mesh so far: lets later calls act on "everything since".
    struct Mark {
        std::size_t vertex = 0;
    };

    class [[nodiscard]] Scope {
    public:
        explicit Scope(MeshBuilder& owner) : builder(owner) { builder.Push(); }
        ~Scope() { builder.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MeshBuilder& builder;
    };

    Brush brush;

    MeshBuilder& SetColor(Color color);
    MeshBuilder& SetGloss(float gloss);
    MeshBuilder& SetEmission(float emission);
    MeshBuilder& SetGlow(float glow);
    MeshBuilder& SetPaint(float paint);
    MeshBuilder& SetLayer(int layer);
    MeshBuilder& SetBone(int bone);
    MeshBuilder& SetSubmesh(int submesh);

    /// Saves and restores the brush and the transform.
    MeshBuilder& Push();
    MeshBuilder& Pop();
    Scope Scoped() { return Scope(*this); }
    MeshBuilder& Translate(Vec3 offset);
    MeshBuilder& Rotate(Vec3 eulerDegrees);
    MeshBuilder& RotateBy(Quat rotation);
    MeshBuilder& Scale(Vec3 factors);

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// For a wall: bottom left, top left, top right, bottom right.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// As above, showing the part of the texture from `uvTopLeft` (at b) to `uvBottomRight` (at d).
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvTopLeft, Vec2 uvBottomRight);
    /// A flat polygon, concave or not, that does not cross itself.
    MeshBuilder& Polygon(const Points& corners);
    /// As above, in either order: it is turned to face `towards`.
    MeshBuilder& Polygon(const Points& corners, Vec3 towards);
    /// A level polygon of (x, z) points in either order, facing up.
    MeshBuilder& Floor(const Outline& outline, float y);
    MeshBuilder& Disc(Vec3 centre, Vec3 normal, float radius, int sides = 12);

    MeshBuilder& Box(Vec3 centre, Vec3 size);
    /// A box with its edges cut at 45 degrees, `bevel` metres in; smooth shading makes it look rounded.
    MeshBuilder& BevelledBox(Vec3 centre, Vec3 size, float bevel, Shading shading = Shading::Smooth);
    /// A bar of rectangular section (width, height) between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
    /// The walls of an outline of (x, z) points in either order; u runs along them and v downwards.
    MeshBuilder& Walls(const Outline& outline, float bottom, float top);
    /// Walls and a lid; no underside.
    MeshBuilder& Prism(const Outline& outline, float bottom, float top);
    /// The closed solid swept by a flat polygon, in either order, along `offset`.
    MeshBuilder& Extrude(const Points& corners, Vec3 offset);
    /// A capped cylinder or cone.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8,
                          Shading shading = Shading::Smooth);
    /// Turns a profile of (radius, y) points round the y axis. A rising profile faces outwards.
    /// Give a point twice for a crease.
    MeshBuilder& Lathe(const Outline& profile, int sides = 12, Shading shading = Shading::Smooth);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 10, Shading shading = Shading::Smooth);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 10, Shading shading = Shading::Smooth);
    /// A ring round the y axis.
    MeshBuilder& Torus(Vec3 centre, float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
    /// A capped pipe along a path, tapering from one radius to the other.
    MeshBuilder& Tube(const Points& path, float startRadius, float endRadius, int sides = 6,
                      Shading shading = Shading::Smooth);
    /// A sheet through rows of equal length; uv runs 0..1 along and across the rows. Seen from the front, with the
    /// points of a row running to the right, later rows lie above. Give a row or a point twice for a crease.
    MeshBuilder& Grid(const std::vector<Points>& rows, Shading shading = Shading::Smooth);
    /// A skin over closed rings of equal length, in either order; it faces outwards.
    MeshBuilder& Loft(const std::vector<Points>& rings, Shading shading = Shading::Smooth, bool capped = true);

    /// Adds a mesh under the current transform. Its vertices keep their own qualities; its submesh and bone numbers
    /// are added to the brush's.
    MeshBuilder& Append(const Mesh& other);

    /// For shapes of your own: a vertex with the current brush and transform, and a triangle of such vertices.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    MeshBuilder& AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // These work on finished vertices, in the mesh's own space.
    Mark Here() const { return {mesh.vertices.size()}; }
    /// Adds the mirror image, across x = 0, of everything since the mark.
    MeshBuilder& MirrorX(Mark since);
    /// Turns everything since the mark inside out.
    MeshBuilder& Flip(Mark since);
    /// Shares normals between faces that meet at less than the angle.
    MeshBuilder& SmoothNormals(Mark since, float creaseDegrees = 40);
    /// Edits each vertex since the mark: gradients, baked occlusion, bending.
    MeshBuilder& Modify(Mark since, const std::function<void(Vertex&)>& edit);

    bool Empty() const { return mesh.vertices.empty(); }
    int TriangleCount() const { return mesh.TriangleCount(); }
    /// Hands over the mesh and leaves the builder empty.
    std::shared_ptr<Mesh> Build();
    /// The same, sealed (Mesh::Seal): for a large mesh that nothing edits or reads.
    std::shared_ptr<Mesh> BuildSealed();

private:
    std::shared_ptr<Mesh> HandOver();

    /// An affine transform as its three axes and its origin.
    struct Frame {
        Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0, 0, 0};

        Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
        Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
        Vec3 Normal(Vec3 n) const;
        bool Mirrors() const;
    };
    struct Saved {
        Brush brush;
        Frame frame;
    };

    std::vector<std::uint32_t>& Indices(int submesh);
    /// The triangles over four vertices in a row, leaving out one that has no area.
    MeshBuilder& JoinQuad(std::uint32_t first, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void Sheet(const std::vector<Points>& rows, Shading shading, bool closed);
    void FlatSheet(const std::vector<Points>& rows, bool closed);

    Mesh mesh;
    Frame frame;
    std::vector<Saved> saved;
};

} // namespace fc
