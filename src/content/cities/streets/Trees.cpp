/*
 * Decides where a city's trees stand and builds them as objects with two levels of detail.
 * PlaceTrees draws positions, variants and turns from a generator seeded by the plan, along
 * streets, beaches and through parks; BuildTrees turns each place into a renderer, a trunk
 * collider and, in pavements, a pit. Meshes are made once per kind, variant and detail level and
 * shared through the resource cache. ShapeOf gives the sizes to both the meshes and the places, so
 * a change there reaches both.
 */
#include "content/cities/streets/Trees.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/StreetMaterials.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"

namespace fc::content::streets {
namespace {

// Must be at least 2, since the broadleaf colour divides by kVariants - 1. Every variant adds a
// near and a far mesh for each kind in use.
constexpr int kVariants = 3;
/// Beyond this the trees are drawn as a few plain shapes.
constexpr float kFarTreeMetres = 70;
constexpr float kTreeDrawMetres = 260;
constexpr float kParkSpacingMetres = 13;
constexpr float kParkEdgeMetres = 4;
constexpr float kBeachPalmSpacingMetres = 18;
/// Round a landmark in a park (a lake, a monument) the ground stays open.
constexpr float kOpenShareRoundLandmark = 0.55f;
constexpr float kTrunkColliderMetres = 0.5f;
constexpr float kTrunkColliderHeightMetres = 3;

constexpr Color kBark = Color::Hex(0x6B5540), kPalmBark = Color::Hex(0x9A8668), kPineBark = Color::Hex(0x6A4A3A);
constexpr Color kFrond = Color::Hex(0x4C9A3C), kPineNeedles = Color::Hex(0x3E6A32), kPit = Color::Hex(0x4A3A2C);
constexpr Color kLeaves = Color::Hex(0x3F7F2E), kLeavesYoung = Color::Hex(0x6A9A36);

struct Shape {
    float height;
    float crownRadius;
    /// The crown's centre, as a share of the height.
    float crownAt;
};

Shape ShapeOf(TreeKind kind, int variant) {
    const float step = static_cast<float>(variant);
    switch (kind) {
        case TreeKind::Palm: return {7.5f + 1.2f * step, 2.6f, 0.95f};
        case TreeKind::TallPalm: return {16.0f + 3.0f * step, 2.4f, 0.97f};
        case TreeKind::Pine: return {9.5f + 1.5f * step, 4.2f + 0.5f * step, 0.85f};
        case TreeKind::Broadleaf: break;
    }
    return {8.5f + 1.2f * step, 2.5f + 0.3f * step, 0.72f};
}

/// Fronds arch out from the top and droop at their tips.
void PalmCrown(MeshBuilder& b, Vec3 top, float reach, int fronds, Rng& rng) {
    b.SetColor(kFrond);
    for (int i = 0; i < fronds; ++i) {
        // The jitter is at most a fifth of the step either way, so neighbouring fronds never
        // change places. With 8 fronds they are 45 degrees apart, give or take 9 each.
        const float angle = kTwoPi * (static_cast<float>(i) + rng.Range(-0.2f, 0.2f)) / static_cast<float>(fronds);
        const Vec3 out{std::cos(angle), 0, std::sin(angle)};
        const Vec3 side = Cross(kUp, out) * 0.55f;
        const float length = reach * rng.Range(0.85f, 1.1f);
        // Two straight pieces make the arch: a frond 3.2 m long rises 0.58 m at its middle and
        // ends 1.44 m below the top.
        const Vec3 mid = top + out * (length * 0.5f) + kUp * (length * 0.18f);
        const Vec3 tip = top + out * length - kUp * (length * 0.45f);
        // Upper and lower faces, so that a frond shows from below and above.
        b.Triangle(top, mid + side, mid);
        b.Triangle(top, mid, mid - side);
        b.Triangle(mid, mid + side * 0.6f, tip);
        b.Triangle(mid, tip, mid - side * 0.6f);
        // The same four triangles again with their corners in the opposite order, which turns them
        // to face the other way.
        b.Triangle(top, mid, mid + side);
        b.Triangle(top, mid - side, mid);
        b.Triangle(mid, tip, mid + side * 0.6f);
        b.Triangle(mid, mid - side * 0.6f, tip);
    }
}

std::shared_ptr<Mesh> MakeTree(TreeKind kind, int variant, bool far) {
    // The seed depends on kind and variant but not on `far`, so both detail levels get the same
    // first number. That number is the lean of palms and pines; drawing anything that depends on
    // `far` before it would make the trunk jump when the level changes.
    Rng rng(static_cast<std::uint64_t>(ToInt(kind) * 31 + variant * 7 + 1));
    const Shape shape = ShapeOf(kind, variant);
    MeshBuilder b;
    const int sides = far ? 4 : 6;
    switch (kind) {
        case TreeKind::Palm:
        case TreeKind::TallPalm: {
            // A gentle lean that curves back upright.
            const float lean = kind == TreeKind::Palm ? rng.Range(0.6f, 1.4f) : rng.Range(0.2f, 0.6f);
            MeshBuilder::Points path;
            const int segments = far ? 2 : 5;
            for (int i = 0; i <= segments; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(segments);
                // The sine is steep at the foot and flat at the top: half way up, the trunk has
                // already made 71 percent of its lean. The last point is at full lean and height
                // with 2 segments as with 5, so near and far crowns sit in the same place.
                path.push_back({lean * std::sin(t * kPi * 0.5f), shape.height * t, 0});
            }
            b.SetColor(kPalmBark).Tube(path, kind == TreeKind::Palm ? 0.24f : 0.3f, 0.15f, sides, Shading::Smooth);
            const Vec3 top = path.back();
            b.SetColor(kPalmBark.Scaled(0.8f)).Sphere(top, 0.4f, far ? 4 : 6);
            PalmCrown(b, top, shape.crownRadius + 0.6f, far ? 5 : 8, rng);
            break;
        }
        case TreeKind::Pine: {
            const float lean = rng.Range(0.3f, 1.2f);
            // The trunk ends at the crown's centre and not at the full height; the umbrella is set
            // just above it.
            const Vec3 top{lean, shape.height * shape.crownAt, 0};
            b.SetColor(kPineBark).Tube({{0, 0, 0}, {lean * 0.4f, shape.height * 0.5f, 0}, top}, 0.3f, 0.16f, sides);
            // The stone pine's flat umbrella, with a second lobe to break the outline.
            b.SetColor(kPineNeedles)
                .Ellipsoid(top + Vec3{0, 0.6f, 0}, {shape.crownRadius, 1.3f, shape.crownRadius * 0.9f}, far ? 6 : 10,
                           Shading::Flat);
            if (!far)
                b.SetColor(kPineNeedles.Scaled(1.12f))
                    .Ellipsoid(top + Vec3{-1.2f, 1.3f, 0.8f},
                               {shape.crownRadius * 0.6f, 0.9f, shape.crownRadius * 0.55f}, 8, Shading::Flat);
            break;
        }
        case TreeKind::Broadleaf: {
            const float crown = shape.height * shape.crownAt;
            b.SetColor(kBark).Tube({{0, 0, 0}, {0, crown, 0}}, 0.22f, 0.12f, sides);
            // Variant 0 has the dark leaves, 1 the halfway mix and 2 the young green.
            const Color leaves = Lerp(kLeaves, kLeavesYoung, static_cast<float>(variant) / (kVariants - 1));
            b.SetColor(leaves).Ellipsoid({0, crown, 0},
                                         {shape.crownRadius, shape.crownRadius * 0.9f, shape.crownRadius}, far ? 5 : 7,
                                         Shading::Flat);
            if (!far) {
                // A few lobes round the crown break its outline.
                constexpr int kLobes = 3;
                for (int lobe = 0; lobe < kLobes; ++lobe) {
                    // Lobes are 120 degrees apart, and each is pushed on by up to one radian,
                    // about 57 degrees. Two of them therefore stay at least 62 degrees apart.
                    const float angle = kTwoPi * static_cast<float>(lobe) / kLobes + rng.Range(0.0f, 1.0f);
                    const Vec3 at{std::cos(angle) * shape.crownRadius * 0.65f, crown + rng.Range(-0.3f, 1.3f),
                                  std::sin(angle) * shape.crownRadius * 0.65f};
                    b.SetColor(leaves.Scaled(rng.Range(0.85f, 1.15f)))
                        .Ellipsoid(at, Vec3{shape.crownRadius * rng.Range(0.55f, 0.7f)}, 5, Shading::Flat);
                }
            }
            break;
        }
    }
    // Light from above: crowns are brighter on top and dark underneath.
    b.Modify({}, [&](Vertex& vertex) {
        // The height gives 0.55 at the foot to 1 at full height, and the normal adds or takes up
        // to 0.15. An upward face at the very top reaches 1.15 and is held at 1.1. This comes
        // after the shapes are added, since it scales the colours they were given.
        const float shade =
            Clamp(0.55f + 0.45f * vertex.position.y / shape.height + 0.15f * vertex.normal.y, 0.5f, 1.1f);
        vertex.color = vertex.color.Scaled(shade);
    });
    return b.Build();
}

std::shared_ptr<Mesh> TreeMesh(TreeKind kind, int variant, bool far) {
    // The key must name everything that MakeTree depends on, or different trees would share the
    // first mesh cached under it.
    const std::string key =
        "Meshes/Trees/" + std::to_string(ToInt(kind)) + "_" + std::to_string(variant) + (far ? "_Far" : "");
    return Resources::Cached<Mesh>(key, [=] { return MakeTree(kind, variant, far); });
}

std::shared_ptr<Mesh> PitMesh() {
    return Resources::Cached<Mesh>("Meshes/Trees/Pit", [] {
        MeshBuilder b;
        // The box starts at the ground and ends 1 cm above it, so its top does not lie in the
        // plane of the pavement.
        b.SetColor(kPit).Box({0, 0.005f, 0}, {1.2f, 0.01f, 1.2f});
        return b.Build();
    });
}

// Chance is drawn just for plain streets of the two cities named below, because || stops at the
// first true. A changed rule shifts the random numbers that follow, and with them the trees of the
// whole plan.
bool HasStreetTrees(const CityPlan& plan, const Street& street, Rng& rng) {
    if (street.streetClass == StreetClass::Alley)
        return false;
    // Los Angeles lines its wide streets with palms and leaves the others bare.
    if (plan.name == "LosAngeles")
        return street.streetClass != StreetClass::Street || rng.Chance(0.3f);
    // In Rome the wider streets have trees, and so has about every second plain one.
    if (plan.name == "Rome")
        return street.streetClass != StreetClass::Street || rng.Chance(0.5f);
    return true;
}

TreePlace MakePlace(Vec2 position, TreeKind kind, Rng& rng, float ground, bool inPavement) {
    // Members are initialised in the order written, so the variant is drawn before the yaw.
    // Swapping them would change every tree placed.
    TreePlace place{.position = position,
                    .kind = kind,
                    .variant = rng.Range(0, kVariants),
                    .yaw = rng.Range(0.0f, 360.0f),
                    .groundHeight = ground,
                    .inPavement = inPavement};
    const Shape shape = ShapeOf(kind, place.variant);
    // Height above the map's zero, not above the tree's own foot.
    place.crownHeight = ground + shape.height * shape.crownAt;
    place.crownRadius = shape.crownRadius;
    return place;
}

} // namespace

std::vector<TreePlace> PlaceTrees(const CityPlan& plan) {
    const StreetLook& look = StreetLookOf(plan.name);
    // The same plan always gives the same trees. The loops below share this one generator, so
    // their order is part of the result.
    Rng rng(plan.seed * 977 + 5);
    std::vector<TreePlace> trees;
    // Settled once per street, before any spot is looked at, so that a street is lined along its
    // whole length or bare. Entries follow plan.streets, which spot.street indexes.
    std::vector<bool> lined;
    for (const Street& street : plan.streets)
        lined.push_back(HasStreetTrees(plan, street, rng));
    for (const Spot& spot : plan.spots) {
        if (spot.kind == SpotKind::Tree && lined[spot.street])
            trees.push_back(MakePlace(spot.position, look.streetTree, rng, kKerbHeightMetres, true));
    }

    // Palms along the sand, between the promenade and the sea.
    for (const RimSegment& segment : plan.rim) {
        if (segment.use != LandUse::Beach || segment.reach <= 0)
            continue;
        const float length = Distance(segment.from, segment.to);
        const Vec2 along = (segment.to - segment.from) / length, out = RightOf(along);
        // Starts half a spacing in: a segment of 50 m gets palms at 9, 27 and 45 m. The jitter of
        // 3 m either way leaves them at least 12 m apart along the shore, and one of 9 m or less
        // gets none.
        for (float t = kBeachPalmSpacingMetres / 2; t < length; t += kBeachPalmSpacingMetres) {
            const Vec2 at =
                segment.from + along * (t + rng.Range(-3.0f, 3.0f)) + out * (segment.reach * rng.Range(0.15f, 0.45f));
            trees.push_back(MakePlace(at, TreeKind::Palm, rng, kKerbHeightMetres, false));
        }
    }

    for (const Block& block : plan.blocks) {
        if (block.use != LandUse::Park)
            continue;
        // The box round the outline bounds the grid. It starts from the first point, so a park
        // needs at least one.
        Vec2 low{block.buildingLine[0]}, high = low;
        for (const Vec2& point : block.buildingLine) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // With a clear radius of 40 m, trees keep 22 m from the block's centre. Without a landmark
        // the radius is 0, which no distance falls below.
        const float open = block.landmark.empty() ? 0 : block.clearRadius * kOpenShareRoundLandmark;
        for (float x = low.x + kParkEdgeMetres; x < high.x; x += kParkSpacingMetres) {
            for (float y = low.y + kParkEdgeMetres; y < high.y; y += kParkSpacingMetres) {
                // Moves the grid point by up to 5.2 m to hide the grid. This can carry it out of
                // the park, so the tests below look at the moved point.
                const Vec2 at = Vec2{x, y} + rng.InsideUnitCircle() * (kParkSpacingMetres * 0.4f);
                // The chance comes last, so it is drawn just for points that passed the other
                // tests and thins those by about a quarter.
                if (!Contains(block.buildingLine, at) || DistanceToOutline(block.buildingLine, at) < kParkEdgeMetres ||
                    Distance(at, block.centre) < open || rng.Chance(0.25f))
                    continue;
                trees.push_back(MakePlace(at, look.parkTree, rng, kKerbHeightMetres, false));
            }
        }
    }
    return trees;
}

// Places are computed anew on each call. As they depend on the plan alone, another call to
// PlaceTrees with this plan returns the very trees that stand here.
void BuildTrees(const CityPlan& plan, GameObject& parent) {
    const std::shared_ptr<Material> material = FoliageMaterial();
    GameObject& holder = parent.CreateChild("Trees");
    for (const TreePlace& place : PlaceTrees(plan)) {
        GameObject& tree =
            holder.CreateChild("Tree", FromPlan(place.position, place.groundHeight), Euler(0, place.yaw, 0));
        tree.SetLayer(GameLayers::foliageLayer);
        MeshRenderer& renderer = tree.AddComponent<MeshRenderer>(TreeMesh(place.kind, place.variant, false), material);
        // The near mesh belongs to the renderer itself, and the far one of the same kind and
        // variant takes over at 70 m. Past 260 m the tree is not drawn.
        renderer.lods = {{kFarTreeMetres, TreeMesh(place.kind, place.variant, true)}};
        renderer.maxDistance = kTreeDrawMetres;
        renderer.castShadows = false;
        if (place.inPavement) {
            GameObject& pit = tree.CreateChild("Pit");
            pit.AddComponent<MeshRenderer>(PitMesh(), RoadMaterial()).castShadows = false;
        }
        // A child of its own, because the layer is set per object: the tree is on the foliage
        // layer, its collider on that of the buildings. The box is raised by half its height to
        // stand on the ground, and covers the lowest 3 m whatever the tree's size.
        GameObject& trunk = tree.CreateChild("Trunk");
        trunk.SetLayer(GameLayers::buildingCollidersLayer);
        trunk.AddComponent<BoxCollider>(Vec3{kTrunkColliderMetres, kTrunkColliderHeightMetres, kTrunkColliderMetres},
                                        Vec3{0, kTrunkColliderHeightMetres / 2, 0});
    }
}

} // namespace fc::content::streets
