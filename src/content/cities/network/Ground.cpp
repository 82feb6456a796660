/*
 * Turns the plan into collision geometry. Streets, junctions, blocks and the beach each gather
 * world-space triangles in a Surface, which becomes one mesh collider under a parent object: the
 * road tile for streets and junctions, a common "Land" object for the rest. Invisible box walls
 * then line the city's boundary and the inside of water blocks. The tiles in CityObjects must
 * exist beforehand and match the plan's streets and junctions index by index.
 */
#include "content/cities/network/Ground.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/network/Placing.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/mesh/Triangulate.h"
#include "game/city/roads/RoadTile.h"
#include "game/core/GameLayers.h"

namespace fc::content::network {
namespace {

/// To a wheel a kerb is a short ramp, not a step.
constexpr float kKerbRampMetres = 0.35f;
/// Neighbouring surfaces overlap, so that no ray finds a crack between them.
constexpr float kOverlapMetres = 0.05f;

constexpr float kWallHeightMetres = 14.0f;
constexpr float kWallThicknessMetres = 1.5f;
constexpr float kSandPastWallMetres = 5.0f;

/// Collects triangles in the world and makes a collider of them.
class Surface {
public:
    // Drops triangles that are almost flat lines. The cross product's length is twice the area, so
    // the limit lies at 0.0005 square metres.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
        constexpr float kSliverSquareMetres = 1e-3f;
        if (Length(Cross(b - a, c - a)) > kSliverSquareMetres)
            corners.insert(corners.end(), {a, b, c});
    }

    /// Between two rows of as many points.
    void AddStrip(const std::vector<Vec3>& first, const std::vector<Vec3>& second) {
        // Each pair of neighbouring points spans a quad, cut into two triangles along the same
        // diagonal. `second` must be at least as long as `first`; rows of fewer than two points
        // add nothing.
        for (size_t i = 0; i + 1 < first.size(); ++i) {
            AddTriangle(first[i], second[i], second[i + 1]);
            AddTriangle(first[i], second[i + 1], first[i + 1]);
        }
    }

    // Moves the corners out of this Surface, so call it once, as the last step.
    void AttachTo(GameObject& parent) {
        std::vector<std::uint32_t> indices;
        for (Vec3& corner : corners) {
            // Only the parent's position is taken off, so the parent must be unrotated and
            // unscaled, as the tiles are.
            corner -= parent.Position();
            indices.push_back(static_cast<std::uint32_t>(indices.size()));
        }
        GameObject& object = parent.CreateChild("Ground");
        object.SetLayer(GameLayers::roadLayer);
        object.AddComponent<MeshCollider>(std::make_shared<CollisionMesh>(std::move(corners), std::move(indices)));
    }

private:
    std::vector<Vec3> corners;
};

// Six points from the left building line to the right one: pavement, ramp, carriageway, ramp,
// pavement. With a half width of 5 m and a 3 m pavement they lie at 8.05, 5.35 and 5 m on either
// side.
std::vector<Vec3> CrossSection(const Street& street, float along, float pavementWidth) {
    const float kerb = street.profile.HalfWidth();
    const float back = kerb + pavementWidth + kOverlapMetres;
    const auto at = [&](float toRight, float height) { return FromPlan(street.Point(along, toRight), height); };
    return {at(-back, kKerbHeightMetres),
            at(-kerb - kKerbRampMetres, kKerbHeightMetres),
            at(-kerb, 0),
            at(kerb, 0),
            at(kerb + kKerbRampMetres, kKerbHeightMetres),
            at(back, kKerbHeightMetres)};
}

void BuildStreet(const Street& street, const std::vector<Ref<RoadTile>>& tiles, float pavementWidth) {
    const std::vector<float>& centres = street.tileCentres;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // A tile's ground runs halfway to its neighbours, and the outer tiles reach the street's
        // ends. With centres at 10, 30 and 50 on a street from 0 to 60, the middle tile covers 20
        // to 40, or 19.95 to 40.05 with the overlap.
        const float begin = i == 0 ? street.begin : (centres[i - 1] + centres[i]) / 2;
        const float end = i + 1 == tiles.size() ? street.end : (centres[i] + centres[i + 1]) / 2;
        Surface surface;
        surface.AddStrip(CrossSection(street, begin - kOverlapMetres, pavementWidth),
                         CrossSection(street, end + kOverlapMetres, pavementWidth));
        surface.AttachTo(tiles[i]->Owner());
    }
}

void BuildJunction(const Junction& junction, const RoadTile& tile) {
    Surface surface;
    const Polygon outline = junction.Outline();
    // A fan around the junction's position, so the whole outline must be in straight view of that
    // point or the triangles would fold over each other.
    for (size_t i = 0; i < outline.size(); ++i)
        surface.AddTriangle(FromPlan(junction.position), FromPlan(outline[i]),
                            FromPlan(outline[(i + 1) % outline.size()]));

    for (const JunctionCorner& corner : junction.corners) {
        std::vector<Vec3> gutter, kerbTop, back;
        for (size_t i = 0; i < corner.kerb.size(); ++i) {
            // Kerb and building line are paired point by point, so both need the same number of
            // points in the same order. The direction leads from the road towards the buildings.
            const Vec2 inwards = Normalized(corner.buildingLine[i] - corner.kerb[i]);
            gutter.push_back(FromPlan(corner.kerb[i]));
            kerbTop.push_back(FromPlan(corner.kerb[i] + inwards * kKerbRampMetres, kKerbHeightMetres));
            back.push_back(FromPlan(corner.buildingLine[i] + inwards * kOverlapMetres, kKerbHeightMetres));
        }
        surface.AddStrip(gutter, kerbTop);
        surface.AddStrip(kerbTop, back);
    }
    surface.AttachTo(tile.Owner());
}

void BuildBlock(const Block& block, GameObject& land) {
    Surface surface;
    const std::vector<std::uint32_t> indices = Triangulate(block.buildingLine);
    // Blocks lie level with the pavement's top, so a car that leaves the road there meets no
    // second step.
    const auto corner = [&](size_t i) { return FromPlan(block.buildingLine[indices[i]], kKerbHeightMetres); };
    for (size_t i = 0; i < indices.size(); i += 3)
        surface.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
    surface.AttachTo(land);
}

void BuildBeach(const std::vector<RimSegment>& rim, GameObject& land) {
    const auto outwards = [](const RimSegment& segment) {
        // The land lies left of each segment, so its right is the seaward side. A reach of 20 m
        // gives sand 25 m wide.
        return FromPlan(RightOf(Normalized(segment.to - segment.from)) * (segment.reach + kSandPastWallMetres));
    };
    for (size_t i = 0; i < rim.size(); ++i) {
        const RimSegment& segment = rim[i];
        const RimSegment& next = rim[(i + 1) % rim.size()];
        if (segment.reach <= 0)
            continue;
        const Vec3 from = FromPlan(segment.from, kKerbHeightMetres), to = FromPlan(segment.to, kKerbHeightMetres);
        Surface surface;
        surface.AddStrip({from, to}, {from + outwards(segment), to + outwards(segment)});
        // Two strips that meet at an outward bend leave a wedge open between them. This triangle
        // fills it, provided that the next segment starts where this one ends.
        if (next.reach > 0)
            surface.AddTriangle(to, to + outwards(segment), to + outwards(next));
        surface.AttachTo(land);
    }
}

/// `side` is 1 for walls that stand outside the counter-clockwise outline and -1 for walls inside it.
/// They are not on the buildings' layer: nobody should appear or vanish behind a wall that cannot be seen.
void BuildWalls(const Polygon& outline, float side, GameObject& land) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vec2 direction = Normalized(to - from);
        // Shifting the box by half its thickness, 0.75 m, puts the face that a car meets exactly
        // on the outline.
        const Vec2 centre = (from + to) / 2.0f + RightOf(direction) * (side * kWallThicknessMetres / 2);
        // The centre at 6 m makes the wall span from 1 m below the ground to 13 m above it, which
        // leaves no gap at its foot.
        Place(land, "Wall", centre, direction, kWallHeightMetres / 2 - 1)
            .AddComponent<BoxCollider>(Vec3{kWallThicknessMetres, kWallHeightMetres, Distance(from, to)});
    }
}

} // namespace

void BuildGround(const CityPlan& plan, const CityObjects& objects) {
    for (size_t i = 0; i < plan.streets.size(); ++i)
        BuildStreet(plan.streets[i], objects.streetTiles[i], plan.pavementWidth);
    for (size_t i = 0; i < plan.junctions.size(); ++i)
        BuildJunction(plan.junctions[i], *objects.junctionTiles[i]);

    GameObject& land = GameObject::Create("Land");
    for (const Block& block : plan.blocks) {
        BuildBlock(block, land);
        // Water gets the same flat surface as other blocks; it is the walls just inside its edge
        // that keep cars out.
        if (block.use == LandUse::Water)
            BuildWalls(block.buildingLine, -1, land);
    }
    BuildBeach(plan.rim, land);
    BuildWalls(plan.boundary, 1, land);
}

} // namespace fc::content::network
