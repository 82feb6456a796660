#pragma once

#include "content/cars/body/Region.h"
#include "content/cars/design/Finish.h"

#include <functional>
#include <span>

namespace fc::content::cars {

struct Corner {
    Vec3 position, normal;
    /// On the walls: metres round the body from the front centre line, and the way up from 0 to 1.
    Vec2 chart;
};

/// Which part of the shell a face belongs to. Whatever is laid on top of the shell is Applied.
enum class Zone { Wall, Deck, Cabin, Roof, Applied, CabinApplied };

/// A convex, nearly flat polygon. Its normals say which way it faces; the order of its corners does not.
struct Face {
    std::vector<Corner> corners;
    Zone zone = Zone::Applied;
    Finish finish = Finish::Paint;

    Vec3 Normal() const;
    Vec3 Centre() const;
};

using FaceFilter = std::function<bool(const Face&)>;

/// A way of flattening some faces into a plane, so that a Region can be laid over them.
struct View {
    std::function<Vec2(const Corner&)> project;
    FaceFilter accepts = [](const Face&) { return true; };

    View Only(FaceFilter filter) const { return {project, std::move(filter)}; }
    View Only(Zone zone) const;
    View OfEverything() const { return {project}; }
};

/// Onto (z, y), (x, y) and (x, z).
View FromSide();
View FromEnd();
View FromAbove();
/// Onto the chart, with its second coordinate scaled to metres.
View Unrolled(float height);

/// A sheet that is shaped by cutting pieces out of it. Bodies are made as their right half and mirrored at the end.
class Surface {
public:
    std::vector<Face> faces;

    /// Cuts out what lies inside the region and returns it.
    Surface Take(const View& view, const Region& region);
    Surface Take(const FaceFilter& filter);
    /// As Take, leaving this surface whole.
    Surface Copy(const View& view, const Region& region) const;
    Surface Copy(const FaceFilter& filter) const;
    /// The strips under a path.
    Surface CopyAlong(const View& view, std::span<const Vec2> path, float width) const;

    /// For a piece cut by that region: the walls that would join its cut edges to the same piece lifted by `height`.
    Surface Rim(const View& view, const Region& region, float height) const;
    /// The surface at a point of the view, or as near to it as the surface comes.
    Corner Probe(const View& view, Vec2 point) const;

    Surface& Add(const Surface& other);
    /// A quad between two edges; a0 and b0 are at the same end.
    Surface& Bridge(const Corner& a0, const Corner& a1, const Corner& b0, const Corner& b1, Zone zone, Finish finish);
    Surface& Set(Finish finish);
    Surface& Set(Zone zone);
    /// Moves every corner along its normal.
    Surface& Lift(float metres);
    Surface& Flip();
    Surface& Edit(const std::function<void(Corner&)>& edit);
    Surface Mirrored() const;
    /// This half and its mirror image.
    Surface Whole() const { return Mirrored().Add(*this); }
};

} // namespace fc::content::cars
