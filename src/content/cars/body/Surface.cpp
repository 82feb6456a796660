/*
 * Cuts, copies and measures a sheet of convex faces by flattening each one through a View and
 * clipping it against a Region. Take and Copy by region share one path: Flatten filters and
 * projects, Inside clips by one edge after another, and AddPiece turns the result back into a face
 * with the zone and finish of its source. Position, normal and chart are interpolated along with
 * the flat coordinates, so new corners need no projection of their own. Rim finds the cut edges
 * afterwards by distance, with a wider tolerance than the clipping used.
 */
#include "content/cars/body/Surface.h"

#include <limits>

namespace fc::content::cars {
namespace {

constexpr float kOnEdgeMetres = 1e-4f;

/// A corner with its place in the view, which is carried through the cuts.
struct FlatCorner {
    Corner corner;
    Vec2 at;
};
using FlatPolygon = std::vector<FlatCorner>;

Corner Between(const Corner& a, const Corner& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.chart, b.chart, t)};
}

/// The part of the polygon inside (side 1) or outside (side -1) one edge of the region.
FlatPolygon Clip(const FlatPolygon& polygon, const Region& region, int edge, float side) {
    FlatPolygon kept;
    // A straight cut adds at most one corner to a convex polygon.
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const FlatCorner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = side * region.Depth(edge, a.at), depthB = side * region.Depth(edge, b.at);
        // A corner within the tolerance counts as inside on either side of the edge. A crossing is
        // added only where a side runs clearly from one side to the other, which avoids slivers
        // and near-duplicate corners.
        if (depthA > -kOnEdgeMetres)
            kept.push_back(a);
        if (std::min(depthA, depthB) <= -kOnEdgeMetres && std::max(depthA, depthB) >= kOnEdgeMetres) {
            // With depths of 0.03 and -0.01, the crossing lies at 0.03 / 0.04 = 0.75 of the way
            // from a to b.
            const float t = depthA / (depthA - depthB);
            kept.push_back({Between(a.corner, b.corner, t), Lerp(a.at, b.at, t)});
        }
    }
    return kept.size() < 3 ? FlatPolygon{} : kept;
}

/// Empty when the view hides the face or the face is nowhere near the region.
FlatPolygon Flatten(const Face& face, const View& view, const Region& region) {
    if (!view.accepts(face))
        return {};
    // The box starts inverted, so a face without corners overlaps nothing and gives an empty
    // polygon.
    Vec2 low{std::numeric_limits<float>::max()}, high = -low;
    for (const Corner& corner : face.corners) {
        const Vec2 at = view.project(corner);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    FlatPolygon polygon;
    if (region.Overlaps(low, high))
        for (const Corner& corner : face.corners)
            polygon.push_back({corner, view.project(corner)});
    return polygon;
}

FlatPolygon Inside(FlatPolygon polygon, const Region& region) {
    for (int edge = 0; edge < region.EdgeCount() && !polygon.empty(); ++edge)
        polygon = Clip(polygon, region, edge, 1);
    return polygon;
}

// The tolerance is three times that of Clip, so corners it kept slightly outside still count. The
// test is against the endless line through the edge, not just the stretch between its two corners.
bool OnEdge(const Region& region, int edge, Vec2 point) {
    return std::abs(region.Depth(edge, point)) < 3 * kOnEdgeMetres;
}

void AddPiece(std::vector<Face>& faces, const Face& original, const FlatPolygon& piece) {
    if (piece.empty())
        return;
    Face& face = faces.emplace_back(Face{{}, original.zone, original.finish});
    face.corners.reserve(piece.size());
    for (const FlatCorner& each : piece)
        face.corners.push_back(each.corner);
}

/// Splits only along the edges that really bound the inside piece, which keeps the number of scraps down.
void AddScraps(std::vector<Face>& faces, const Face& original, FlatPolygon rest, const FlatPolygon& inside,
               const Region& region) {
    // Each pass splits off what lies beyond one edge and carries on with the remainder, so the
    // scraps do not overlap. A face crossed by one edge leaves one scrap, and a face that
    // surrounds a box leaves four. What is left at the end is the inside piece, which the caller
    // already has, so it is dropped.
    for (int edge = 0; edge < region.EdgeCount(); ++edge) {
        const auto touches = [&](const FlatCorner& each) { return OnEdge(region, edge, each.at); };
        if (std::ranges::count_if(inside, touches) < 2)
            continue;
        AddPiece(faces, original, Clip(rest, region, edge, -1));
        rest = Clip(rest, region, edge, 1);
    }
}

} // namespace

Vec3 Face::Normal() const {
    Vec3 sum;
    for (const Corner& corner : corners)
        sum += corner.normal;
    return Normalized(sum);
}

Vec3 Face::Centre() const {
    Vec3 sum;
    for (const Corner& corner : corners)
        sum += corner.position;
    return sum / float(corners.size());
}

// The new filter replaces the one the view had; the two are not combined.
View View::Only(Zone zone) const {
    return Only([zone](const Face& face) { return face.zone == zone; });
}

View FromSide() {
    return {[](const Corner& corner) { return Vec2{corner.position.z, corner.position.y}; }};
}

View FromEnd() {
    return {[](const Corner& corner) { return Vec2{corner.position}; }};
}

View FromAbove() {
    return {[](const Corner& corner) { return ToPlan(corner.position); }};
}

View Unrolled(float height) {
    return {[height](const Corner& corner) { return corner.chart * Vec2{1, height}; }};
}

Surface Surface::Take(const View& view, const Region& region) {
    Surface taken;
    std::vector<Face> kept;
    kept.reserve(faces.size());
    for (Face& face : faces) {
        const FlatPolygon whole = Flatten(face, view, region), inside = Inside(whole, region);
        // A face that is hidden or missed by the region moves over unchanged, so a cut breaks up
        // only the faces it touches.
        if (inside.empty()) {
            kept.push_back(std::move(face));
            continue;
        }
        AddPiece(taken.faces, face, inside);
        AddScraps(kept, face, whole, inside, region);
    }
    faces = std::move(kept);
    return taken;
}

Surface Surface::Take(const FaceFilter& filter) {
    // The filter is asked twice about each face, so it must give the same answer both times, or
    // faces would be lost or doubled.
    Surface taken = Copy(filter);
    std::erase_if(faces, filter);
    return taken;
}

Surface Surface::Copy(const View& view, const Region& region) const {
    Surface copy;
    for (const Face& face : faces)
        AddPiece(copy.faces, face, Inside(Flatten(face, view, region), region));
    return copy;
}

Surface Surface::Copy(const FaceFilter& filter) const {
    Surface copy;
    std::ranges::copy_if(faces, std::back_inserter(copy.faces), filter);
    return copy;
}

Surface Surface::CopyAlong(const View& view, std::span<const Vec2> path, float width) const {
    Surface strips;
    // Neighbouring strips overlap a little at the point they share. A path of fewer than two
    // points gives an empty surface.
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        strips.Add(Copy(view, Region::Stroke(path[i], path[i + 1], width)));
    return strips;
}

Surface Surface::Rim(const View& view, const Region& region, float height) const {
    const auto isCut = [&](const Corner& a, const Corner& b) {
        // Both ends must lie on the same edge. A seam between two faces that runs from one edge of
        // the region to another is therefore not taken for a cut.
        for (int edge = 0; edge < region.EdgeCount(); ++edge)
            if (OnEdge(region, edge, view.project(a)) && OnEdge(region, edge, view.project(b)))
                return true;
        return false;
    };
    Surface rim;
    for (const Face& face : faces) {
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const Corner &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
            if (!isCut(a, b))
                continue;
            // A raised piece shows the outside of its walls, and a sunken one the inside.
            Vec3 facing = Normalized(Cross(b.position - a.position, a.normal));
            facing *= Sign(Dot(facing, a.position - face.Centre())) * Sign(height);
            const auto foot = [&](const Corner& at) { return Corner{at.position, facing, at.chart}; };
            const auto head = [&](const Corner& at) {
                // Leaning the normal towards that of the surface makes the wall shade as if its
                // top were rounded over.
                return Corner{at.position + at.normal * height, Normalized(facing + at.normal * 0.8f), at.chart};
            };
            rim.Bridge(foot(a), foot(b), head(a), head(b), face.zone, face.finish);
        }
    }
    return rim;
}

// Splits each accepted face into a fan of triangles from its first corner, finds a point on each
// and keeps the one closest to the target in the view. Where faces overlap there, distance in
// depth plays no part, and the first of equal candidates wins. If no triangle can be used, a
// default Corner comes back.
Corner Surface::Probe(const View& view, Vec2 point) const {
    Corner nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Face& face : faces) {
        if (!view.accepts(face))
            continue;
        for (std::size_t i = 1; i + 1 < face.corners.size(); ++i) {
            const Corner &a = face.corners[0], &b = face.corners[i], &c = face.corners[i + 1];
            const Vec2 origin = view.project(a), toB = view.project(b) - origin, toC = view.project(c) - origin;
            const float area = Cross(toB, toC);
            // A triangle seen edge-on has almost no area in the view, and the shares are divided
            // by that area.
            if (std::abs(area) < 1e-8f)
                continue;
            const float shareB = Cross(point - origin, toC) / area, shareC = Cross(toB, point - origin) / area;
            // A negative share means the point is outside the triangle. Clamping and rescaling
            // pulls it back on: shares of 0, 1.2 and -0.2 become 0, 1 and 0, which is corner b.
            // The shares add up to 1 before clamping, so the divisor is never zero. The result
            // lies near the target but is not always the nearest point of the triangle.
            Vec3 shares = glm::max(Vec3{1 - shareB - shareC, shareB, shareC}, 0.0f);
            shares /= shares.x + shares.y + shares.z;
            const float distance = SqrLength(origin + toB * shares.y + toC * shares.z - point);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = {Mat3{a.position, b.position, c.position} * shares,
                           Normalized(Mat3{a.normal, b.normal, c.normal} * shares),
                           a.chart * shares.x + b.chart * shares.y + c.chart * shares.z};
            }
        }
    }
    return nearest;
}

Surface& Surface::Add(const Surface& other) {
    // The other surface must not be this one, because a vector cannot insert a range of its own
    // elements.
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Surface& Surface::Bridge(const Corner& a0, const Corner& a1, const Corner& b0, const Corner& b1, Zone zone,
                         Finish finish) {
    // A twisted quad is split, or what is laid on it later would sink in.
    constexpr float kLargestTwistMetres = 0.003f;
    // This direction is perpendicular to both diagonals, so the product below is the distance
    // between them, which is zero for a flat quad.
    const Vec3 across = Normalized(Cross(b1.position - a0.position, b0.position - a1.position));
    if (std::abs(Dot(across, a1.position - a0.position)) < kLargestTwistMetres) {
        // The corners have to follow the outline, hence b1 before b0.
        faces.push_back({{a0, a1, b1, b0}, zone, finish});
    } else {
        faces.push_back({{a0, a1, b1}, zone, finish});
        faces.push_back({{a0, b1, b0}, zone, finish});
    }
    return *this;
}

Surface& Surface::Set(Finish finish) {
    for (Face& face : faces)
        face.finish = finish;
    return *this;
}

Surface& Surface::Set(Zone zone) {
    for (Face& face : faces)
        face.zone = zone;
    return *this;
}

Surface& Surface::Lift(float metres) {
    return Edit([metres](Corner& corner) {
        // This is tested before the move. Corners on the centre line must stay at x = 0, or the
        // half and its mirror image would part or overlap there.
        const bool onCentreLine = corner.position.x == 0;
        corner.position += corner.normal * metres;
        if (onCentreLine)
            corner.position.x = 0;
    });
}

Surface& Surface::Flip() {
    return Edit([](Corner& corner) { corner.normal = -corner.normal; });
}

Surface& Surface::Edit(const std::function<void(Corner&)>& edit) {
    for (Face& face : faces)
        for (Corner& corner : face.corners)
            edit(corner);
    return *this;
}

// Reflection also reverses the sense in which the corners run, but that needs no repair, as the
// normals decide which way a face points.
Surface Surface::Mirrored() const {
    Surface mirrored = *this;
    mirrored.Edit([](Corner& corner) {
        corner.position.x = -corner.position.x;
        corner.normal.x = -corner.normal.x;
    });
    return mirrored;
}

} // namespace fc::content::cars
