/*
 * Turns shapes into vertices and triangles by reducing them to a few primitives. Flat faces end in
 * Triangle, Quad or Polygon, which give a face its own vertices and so hard edges. Round and swept
 * bodies become rows of points that Sheet or FlatSheet joins, while Loft settles which way its
 * rings face and adds the caps. Points stay in the caller's local space up to AddVertex, so the
 * tests for coinciding points take no account of the transform. Shapes that need a place of their
 * own change the transform inside a scope, which puts it back on return.
 */
#include "engine/render/mesh/MeshBuilder.h"

#include "engine/render/mesh/Triangulate.h"

namespace fc {
namespace {

using Points = MeshBuilder::Points;

/// Twice the polygon's area, along its normal.
Vec3 AreaVector(const Points& corners) {
    // Sums a fan of triangles from the first corner. Where a concave outline turns back, its
    // triangles subtract themselves, so the sum still holds; fewer than three corners give zero.
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

// The plain mean of the points, not the middle of the area: Loft needs it just for the direction
// from ring to ring.
Vec3 Centroid(const Points& points) {
    Vec3 sum{0};
    for (Vec3 point : points)
        sum += point;
    return sum / static_cast<float>(points.size());
}

/// Metres to the right and down on a face, as someone facing it sees them.
Vec2 OnFace(Vec3 point, Vec3 normal) {
    // Close to a vertical normal the cross product with up shrinks to nothing, so floors and
    // ceilings take a fixed right. A wall with normal (0, 0, -1) gets right (1, 0, 0) and down (0,
    // -1, 0).
    const Vec3 right = std::abs(normal.y) > 0.99f ? kRight : Normalized(Cross(normal, kUp));
    return {Dot(point, right), Dot(point, Cross(normal, right))};
}

/// A circle round the rotation's z axis.
Points Ring(Vec3 centre, Quat rotation, float radius, int sides) {
    Points ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side, not a corner, on the first axis: four sides
        // give corners at 45, 135, 225 and 315 degrees. The first point is not repeated at the
        // end.
        const float angle = kTwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.push_back(centre + rotation * Vec3{std::cos(angle), std::sin(angle), 0} * radius);
    }
    return ring;
}

// Takes z to the direction. The up hint must not be parallel to it, so a nearly vertical direction
// uses forward instead.
Quat Along(Vec3 direction) {
    return LookRotation(direction, std::abs(Normalized(direction).y) > 0.999f ? kForward : kUp);
}

Points AtHeight(const MeshBuilder::Outline& outline, float y) {
    Points points;
    for (Vec2 point : outline)
        points.push_back(FromPlan(point, y));
    return points;
}

// Within a thousandth of a millimetre: 1e-12 is the square of 1e-6 metres.
bool Coincide(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < 1e-12f;
}

} // namespace

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Texture coordinates come from the position, not from the corner's number, so neighbouring
    // faces in one plane continue the texture without a seam.
    for (Vec3 corner : {a, b, c})
        AddVertex(corner, normal, OnFace(corner, normal) * brush.uvPerMetre);
    return AddTriangle(first, first + 1, first + 2);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The cross product of the diagonals stays valid when two neighbouring corners coincide, where
    // that of two edges could vanish.
    const Vec3 normal = Normalized(Cross(c - a, d - b));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 corner : {a, b, c, d})
        AddVertex(corner, normal, OnFace(corner, normal) * brush.uvPerMetre);
    return JoinQuad(first, a, b, c, d);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    const Vec3 normal = Normalized(Cross(c - a, d - b));
    const std::uint32_t first = AddVertex(a, normal, {uvTopLeft.x, uvBottomRight.y});
    AddVertex(b, normal, uvTopLeft);
    AddVertex(c, normal, {uvBottomRight.x, uvTopLeft.y});
    AddVertex(d, normal, uvBottomRight);
    return JoinQuad(first, a, b, c, d);
}

MeshBuilder& MeshBuilder::JoinQuad(std::uint32_t first, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The quad is split from a to c. If b and c coincide, as at the tip of a cone, the first
    // triangle is left out and a, c, d covers the face. The four vertices stay in the mesh either
    // way.
    if (!Coincide(a, b) && !Coincide(b, c))
        AddTriangle(first, first + 1, first + 2);
    if (!Coincide(c, d) && !Coincide(d, a))
        AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Points& corners) {
    const Vec3 normal = Normalized(AreaVector(corners));
    // Corners in one line have no side to face. Leaving here, before AddVertex, keeps unused
    // vertices out of the mesh.
    if (normal == Vec3{0})
        return *this;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    Outline flat;
    for (Vec3 corner : corners) {
        // Cutting uses places relative to the first corner, so the numbers stay small far from the
        // origin. The texture uses the full position, to run on across polygons.
        flat.push_back(OnFace(corner - corners[0], normal));
        AddVertex(corner, normal, OnFace(corner, normal) * brush.uvPerMetre);
    }
    // The triangles keep the outline's winding and so face along the normal. Their indices count
    // from the outline's own start, hence the shift by `first`.
    const auto indices = Triangulate(flat);
    for (std::size_t i = 0; i < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Points& corners, Vec3 towards) {
    // The one-argument form takes the order as given, so a polygon facing away is passed on as a
    // reversed copy. One seen exactly edge-on keeps its order.
    return Dot(AreaVector(corners), towards) >= 0 ? Polygon(corners) : Polygon({corners.rbegin(), corners.rend()});
}

MeshBuilder& MeshBuilder::Floor(const Outline& outline, float y) {
    return Polygon(AtHeight(outline, y), kUp);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, Vec3 normal, float radius, int sides) {
    return Polygon(Ring(centre, Along(normal), radius, sides), normal);
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    // A size that is negative on one axis would otherwise mirror the box and turn its faces
    // inwards.
    const Vec3 half = glm::abs(size) / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 out{0}, u{0}, v{0};
            out[axis] = side;
            // With the sign of the side in u, u cross v points outwards on both sides: for x at
            // -1, u is -y and v is z, whose product is -x.
            u[(axis + 1) % 3] = side;
            v[(axis + 2) % 3] = 1;
            Quad(centre + (out - u - v) * half, centre + (out + u - v) * half, centre + (out + u + v) * half,
                 centre + (out - u + v) * half);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 centre, Vec3 size, float bevel, Shading shading) {
    const Vec3 half = glm::abs(size) / 2.0f;
    // The cut stays below half of the thinnest side, so the flat faces never vanish or turn over.
    // A box 0.2 high with a bevel of 0.5 gets a cut of 0.099, which leaves inner.y at 0.001.
    const float cut = std::min({bevel, half.x * 0.99f, half.y * 0.99f, half.z * 0.99f});
    const Vec3 inner = half - cut;
    // Eight corners, two for each upright edge of the box. With a reach of 0 the two fall
    // together, so the ring shrinks to the lid's four corners and the facets at the box's corners
    // become triangles.
    const auto ring = [&](float y, float reach) {
        const float x = inner.x + reach, z = inner.z + reach;
        return AtHeight({{x, -inner.z},
                         {x, inner.z},
                         {inner.x, z},
                         {-inner.x, z},
                         {-x, inner.z},
                         {-x, -inner.z},
                         {-inner.x, -z},
                         {inner.x, -z}},
                        y);
    };

    // After Translate the frame's origin is the centre of the box, which the normals below rely
    // on.
    const auto scope = Scoped();
    Translate(centre);
    const Mark start = Here();
    Sheet({ring(-half.y, 0), ring(-inner.y, cut), ring(inner.y, cut), ring(half.y, 0)}, shading, true);
    if (shading == Shading::Smooth) {
        // Each vertex takes the normal of the large face that it borders: faces stay flat, only the edges curve.
        const Mat3 toLocal = glm::inverse(Mat3{frame.x, frame.y, frame.z});
        // Finished vertices are in mesh space, so they are taken back to the box's space first.
        // What sticks out beyond the inner box gives the direction: (half.x, inner.y, inner.z)
        // leaves (cut, 0, 0), the normal of the x face. The lids are added later and are not
        // touched.
        Modify(start, [&](Vertex& vertex) {
            const Vec3 local = toLocal * (vertex.position - frame.origin);
            vertex.normal = frame.Normal(local - glm::clamp(local, -inner, inner));
        });
    }
    const Outline lid{{inner.x, -inner.z}, {inner.x, inner.z}, {-inner.x, inner.z}, {-inner.x, -inner.z}};
    return Floor(lid, half.y).Polygon(AtHeight(lid, -half.y), -kUp);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    const auto scope = Scoped();
    // The box is made round the origin with its length on z, which the rotation then lays along
    // the bar.
    return Translate((from + to) / 2.0f).RotateBy(Along(to - from)).Box({0, 0, 0}, {section, Distance(from, to)});
}

MeshBuilder& MeshBuilder::Walls(const Outline& outline, float bottom, float top) {
    // A positive area means that the points run to the right as seen from outside, the order in
    // which the quads below face outwards.
    const Outline corners = SignedArea(outline) >= 0 ? outline : Outline(outline.rbegin(), outline.rend());
    // Distance walked so far, so that the texture goes round corners unstretched: walls 2 and 3
    // long take u from 0 to 2 and from 2 to 5, before scaling.
    float along = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 left = corners[i], right = corners[(i + 1) % corners.size()];
        const float next = along + Distance(left, right);
        Quad(FromPlan(left, bottom), FromPlan(left, top), FromPlan(right, top), FromPlan(right, bottom),
             Vec2{along, -top} * brush.uvPerMetre, Vec2{next, -bottom} * brush.uvPerMetre);
        along = next;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Prism(const Outline& outline, float bottom, float top) {
    return Walls(outline, bottom, top).Floor(outline, top);
}

MeshBuilder& MeshBuilder::Extrude(const Points& corners, Vec3 offset) {
    Points moved = corners;
    for (Vec3& corner : moved)
        corner += offset;
    // Loft finds the outward side from the rings and closes both ends, so neither the order of the
    // corners nor the sign of the offset matters.
    return Loft({corners, moved}, Shading::Flat);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Shading shading) {
    return Tube({from, to}, fromRadius, toRadius, sides, shading);
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides, Shading shading) {
    std::vector<Points> rows;
    for (Vec2 point : profile) {
        Points& row = rows.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // Going from x towards z runs to the right as seen from outside, as Sheet expects. The
            // last side back to the start comes from closing the sheet.
            const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
            row.push_back({point.x * std::cos(angle), point.y, point.x * std::sin(angle)});
        }
    }
    Sheet(rows, shading, true);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides, Shading shading) {
    return Ellipsoid(centre, Vec3{radius}, sides, shading);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides, Shading shading) {
    // Half as many bands as sides keeps the faces about square: 10 sides give 5 bands of 36
    // degrees.
    const int bands = std::max(2, (sides + 1) / 2);
    Outline profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
        // The float sine of pi is not quite zero, and the remainder could give the top row a
        // direction, where Sheet looks for a pole without one. The minus makes the profile rise,
        // so it faces outwards.
        profile.push_back({i == bands ? 0 : std::sin(angle), -std::cos(angle)});
    }
    const auto scope = Scoped();
    // The points form a unit sphere and are scaled afterwards, so even a tiny ellipsoid keeps its
    // triangles in the tests for coinciding points.
    return Translate(centre).Scale(radii).Lathe(profile, sides, shading);
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float tubeRadius, int sides, int tubeSides) {
    Outline profile;
    // One step more than the sides, to close the tube on its starting point. The profile begins at
    // the inner side, passes below and rises on the outer side, which makes it face outwards.
    for (int i = 0; i <= tubeSides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(tubeSides);
        profile.push_back({radius - tubeRadius * std::cos(angle), -tubeRadius * std::sin(angle)});
    }
    const auto scope = Scoped();
    return Translate(centre).Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Tube(const Points& path, float startRadius, float endRadius, int sides, Shading shading) {
    if (path.size() < 2)
        return *this;
    const std::size_t last = path.size() - 1;
    Quat rotation = Along(path[1] - path[0]);
    std::vector<Points> rings;
    for (std::size_t i = 0; i <= last; ++i) {
        // The sum of the directions of both segments halves the bend. At either end one of the two
        // is zero and the other decides alone.
        const Vec3 heading =
            Normalized(path[std::min(i + 1, last)] - path[i]) + Normalized(path[i] - path[i > 0 ? i - 1 : 0]);
        // Each ring turns on from the one before by the smallest rotation that meets the heading,
        // so the pipe does not twist about its own path.
        rotation = FromToRotation(rotation * kForward, heading) * rotation;
        // Tapering goes by the number of the point, not by length: with radii 0.2 and 0.1, the
        // middle one of three points gets 0.15 wherever it lies.
        const float share = static_cast<float>(i) / static_cast<float>(last);
        rings.push_back(Ring(path[i], rotation, Lerp(startRadius, endRadius, share), sides));
    }
    return Loft(rings, shading);
}

MeshBuilder& MeshBuilder::Grid(const std::vector<Points>& rows, Shading shading) {
    Sheet(rows, shading, false);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& rings, Shading shading, bool capped) {
    if (rings.size() < 2)
        return *this;
    // Compares the rings' facing with their travel; above zero, the rows would face inwards.
    // Adding both areas of a step lets a ring that has shrunk to a point still be judged by its
    // neighbour.
    float turn = 0;
    for (std::size_t i = 1; i < rings.size(); ++i)
        turn += Dot(AreaVector(rings[i - 1]) + AreaVector(rings[i]), Centroid(rings[i]) - Centroid(rings[i - 1]));
    std::vector<Points> rows = rings;
    if (turn > 0)
        for (Points& row : rows)
            std::ranges::reverse(row);

    Sheet(rows, shading, true);
    // The first ring now faces against the travel and serves as it is; the last must be reversed
    // to face outwards. A ring shrunk to a point has no area, so Polygon adds no cap.
    if (capped)
        Polygon(rows.front()).Polygon({rows.back().rbegin(), rows.back().rend()});
    return *this;
}

void MeshBuilder::Sheet(const std::vector<Points>& rows, Shading shading, bool closed) {
    if (rows.size() < 2 || rows[0].size() < 2)
        return;
    if (shading == Shading::Flat)
        return FlatSheet(rows, closed);

    const int height = static_cast<int>(rows.size()), count = static_cast<int>(rows[0].size());
    // A closed sheet repeats its first column, because the seam needs vertices with u at 1 as well
    // as at 0.
    const int width = closed ? count + 1 : count;
    // Steps past an edge stay on the edge, or go round in a closed sheet, so the neighbours of a
    // border point can be asked for without a test.
    const auto at = [&](int row, int column) {
        return rows[Clamp(row, 0, height - 1)].at(closed ? (column + count) % count : Clamp(column, 0, count - 1));
    };
    const auto across = [&](int row, int column) {
        return Normalized(at(row, column + 1) - at(row, column)) + Normalized(at(row, column) - at(row, column - 1));
    };

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Vec3 point = at(row, column);
            // A neighbour at the same place adds nothing. This makes the creases: of two equal
            // rows, the lower takes its direction from below and the upper from above.
            const Vec3 up = Normalized(at(row + 1, column) - point) + Normalized(point - at(row - 1, column));
            Vec3 right = across(row, column);
            // At a pole the row has no direction of its own.
            if (SqrLength(right) < 1e-8f)
                right = across(row - 1, column) + across(row + 1, column);
            AddVertex(point, Cross(up, right), Vec2{column, height - 1 - row} / Vec2{width - 1, height - 1});
        }
    }
    for (int row = 0; row + 1 < height; ++row) {
        for (int column = 0; column + 1 < width; ++column) {
            const Vec3 a = at(row, column), b = at(row + 1, column), c = at(row + 1, column + 1),
                       d = at(row, column + 1);
            // Vertices lie row by row: with `first` 0 and width 5, row 1 and column 2 give low 7
            // and high 12.
            const std::uint32_t low = first + row * width + column, high = low + width;
            if (!Coincide(a, b) && !Coincide(b, c))
                AddTriangle(low, high, high + 1);
            if (!Coincide(c, d) && !Coincide(d, a))
                AddTriangle(low, high + 1, low + 1);
        }
    }
}

void MeshBuilder::FlatSheet(const std::vector<Points>& rows, bool closed) {
    // Quads have vertices of their own, so a closed sheet needs one more cell here but no repeated
    // column.
    const std::size_t count = rows[0].size(), cells = closed ? count : count - 1;
    const Vec2 uvStep = 1.0f / Vec2{cells, rows.size() - 1};
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column < cells; ++column) {
            const std::size_t next = (column + 1) % count;
            const Vec3 a = rows[row].at(column), b = rows[row + 1].at(column), c = rows[row + 1].at(next),
                       d = rows[row].at(next);
            // A cell's top left lies on the next row, and v runs downwards: of three rows, the
            // lowest cells span v from 0.5 to 1.
            const Vec2 uvTopLeft = Vec2{column, rows.size() - 2 - row} * uvStep;
            // Drops the empty cells between doubled rows or points. A cell with one collapsed edge
            // still has area and goes on to JoinQuad as a triangle.
            if (SqrLength(Cross(c - a, d - b)) > 1e-18f)
                Quad(a, b, c, d, uvTopLeft, uvTopLeft + uvStep);
        }
    }
}

} // namespace fc
