/*
 * Puts small street objects into the scene from a finished plan. Both builders hand position and
 * direction to one helper, which makes the object from a mesh shared by all pieces of that kind in
 * the city. Furniture goes on the plan's spots, with kinds drawn from a generator seeded by the
 * plan, so that one plan gives the same street each time. Bollards and meters are worked out from
 * junctions and streets instead, and meters give way to whatever has a spot.
 */
#include "content/cities/streets/Furniture.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/StreetLook.h"
#include "content/cities/streets/StreetMaterials.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"

namespace fc::content::streets {
namespace {

// The number of a piece is part of its mesh's cache name, so no two pieces may share one.
enum class Piece { Bench, Bin, Hydrant, NewsBox, Planter, Bollard, Meter };

/// Small things are not drawn from afar.
constexpr float kFurnitureDrawMetres = 110;
constexpr float kDetailDrawMetres = 70;
constexpr float kMeterSpacingMetres = 7;
// Measured from centre to centre. Being under half the meter spacing, it lets one spot displace
// one meter at most.
constexpr float kMeterClearanceMetres = 1.8f;

constexpr Color kSteel = Color::Hex(0x3C3F44), kWood = Color::Hex(0x9A6A3E), kHydrant = Color::Hex(0xC8261E);
constexpr Color kSoil = Color::Hex(0x4A3A2C), kShrub = Color::Hex(0x4E8A3A);

std::shared_ptr<Mesh> MakePiece(Piece piece, const StreetLook& look) {
    MeshBuilder b;
    switch (piece) {
        case Piece::Bench:
            b.SetColor(look.furniture).SetGloss(0.3f);
            // Legs 0.44 m high reach just into the seat, whose underside is at 0.435 m, so no gap
            // shows.
            for (const float x : {-0.8f, 0.8f})
                b.Box({x, 0.22f, 0}, {0.06f, 0.44f, 0.5f});
            b.SetColor(kWood).SetGloss(0.1f).Box({0, 0.46f, 0}, {1.8f, 0.05f, 0.46f});
            b.Box({0, 0.75f, -0.24f}, {1.8f, 0.3f, 0.05f});
            break;
        case Piece::Bin:
            b.SetColor(look.furniture).SetGloss(0.3f).Cylinder({0, 0, 0}, {0, 0.9f, 0}, 0.26f, 0.28f, 8);
            b.SetColor(kSteel).Cylinder({0, 0.9f, 0}, {0, 0.98f, 0}, 0.3f, 0.24f, 8);
            break;
        case Piece::Hydrant:
            b.SetColor(kHydrant).SetGloss(0.5f).Cylinder({0, 0, 0}, {0, 0.62f, 0}, 0.14f, 0.12f, 8);
            b.Sphere({0, 0.64f, 0}, 0.13f, 6);
            b.Cylinder({-0.2f, 0.42f, 0}, {0.2f, 0.42f, 0}, 0.05f, 0.05f, 6);
            break;
        case Piece::NewsBox:
            b.SetColor(Color::Hex(0x1F5FA8)).SetGloss(0.4f).Box({0, 0.65f, 0}, {0.5f, 0.6f, 0.45f});
            b.SetColor(kSteel).Box({0, 0.18f, 0}, {0.08f, 0.36f, 0.08f});
            // The box's front is at z 0.225, and the panel fills 0.225 to 0.235, so it stands
            // proud and is not hidden inside.
            b.SetColor(Color::Hex(0xD8E2EA)).SetGloss(0.9f).Box({0, 0.75f, 0.23f}, {0.4f, 0.3f, 0.01f});
            break;
        case Piece::Planter:
            b.SetColor(look.kerb).Box({0, 0.3f, 0}, {1.0f, 0.6f, 1.0f});
            // The soil's top is at 0.61 m, a centimetre above the planter's, or the two faces
            // would lie in one plane.
            b.SetColor(kSoil).Box({0, 0.6f, 0}, {0.9f, 0.02f, 0.9f});
            b.SetColor(kShrub).Ellipsoid({0, 0.85f, 0}, {0.45f, 0.35f, 0.45f}, 6, Shading::Flat);
            break;
        case Piece::Bollard:
            b.SetColor(look.lampPost).SetGloss(0.3f).Cylinder({0, 0, 0}, {0, 0.85f, 0}, 0.1f, 0.09f, 6);
            b.Sphere({0, 0.85f, 0}, 0.1f, 6);
            break;
        case Piece::Meter:
            b.SetColor(kSteel).Cylinder({0, 0, 0}, {0, 1.1f, 0}, 0.04f, 0.04f, 4);
            b.SetColor(Color::Hex(0x9AA0A6)).SetGloss(0.6f).Box({0, 1.25f, 0}, {0.18f, 0.3f, 0.14f});
            break;
    }
    return b.Build();
}

void Put(GameObject& holder, const std::string& city, Piece piece, const StreetLook& look, Vec2 position, Vec2 facing,
         float drawMetres) {
    // The look's colours are built into the mesh, so the city belongs in the name, as in
    // Meshes/Furniture/Rome0 for a bench. Without it, cities would share one name for differently
    // coloured meshes.
    const std::shared_ptr<Mesh> mesh = Resources::Cached<Mesh>(
        "Meshes/Furniture/" + city + std::to_string(static_cast<int>(piece)), [&] { return MakePiece(piece, look); });
    GameObject& object =
        holder.CreateChild("Furniture", FromPlan(position, kKerbHeightMetres), Euler(0, YawOf(facing), 0));
    object.SetLayer(GameLayers::propsStaticLayer);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>(mesh, FittingsMaterial());
    renderer.maxDistance = drawMetres;
    renderer.castShadows = false;
}

/// What each city puts out, in order of how common it is.
std::vector<Piece> PiecesOf(const std::string& city) {
    if (city == "NewYork")
        return {Piece::Hydrant, Piece::Bin, Piece::NewsBox, Piece::Bench};
    if (city == "Rome")
        return {Piece::Bin, Piece::Bench, Piece::Planter};
    if (city == "Miami")
        return {Piece::Bench, Piece::Bin, Piece::Planter, Piece::NewsBox};
    // Any other name ends up here, LosAngeles included.
    return {Piece::Bin, Piece::Bench, Piece::Hydrant, Piece::NewsBox};
}

} // namespace

void BuildFurniture(const CityPlan& plan, GameObject& parent) {
    const StreetLook& look = StreetLookOf(plan.name);
    const std::vector<Piece> pieces = PiecesOf(plan.name);
    Rng rng(plan.seed * 131 + 17);
    GameObject& holder = parent.CreateChild("Furniture");
    for (const Spot& spot : plan.spots) {
        // Spots skipped here draw no random number, so a change to this test also changes the
        // pieces at the spots after it.
        if (spot.kind != SpotKind::Furniture || plan.streets[spot.street].streetClass == StreetClass::Alley)
            continue;
        const Piece piece =
            pieces[std::min(rng.Range(0, static_cast<int>(pieces.size()) + 1), static_cast<int>(pieces.size()) - 1)];
        // Benches face the pavement, with their backs to the road.
        const Vec2 facing = piece == Piece::Bench ? -spot.facing : spot.facing;
        Put(holder, plan.name, piece, look, spot.position, facing, kFurnitureDrawMetres);
    }
}

void BuildStreetDetails(const CityPlan& plan, GameObject& parent) {
    const StreetLook& look = StreetLookOf(plan.name);
    GameObject& holder = parent.CreateChild("Details");
    for (const Junction& junction : plan.junctions) {
        if (!junction.signalled)
            continue;
        // A bollard at each end of every crossing keeps cars off the corner.
        for (const JunctionArm& arm : junction.arms) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 at =
                    junction.Point(arm, arm.mouth + kCrossingWidthMetres + 0.6f, side * (arm.halfWidth + 0.5f));
                Put(holder, plan.name, Piece::Bollard, look, at, arm.direction, kDetailDrawMetres);
            }
        }
    }
    if (plan.name != "NewYork" && plan.name != "LosAngeles")
        return;
    // Sorted by street, so that a meter is compared only with spots along its own street. Spots of
    // every kind count, not just furniture.
    std::vector<std::vector<Vec2>> taken(plan.streets.size());
    for (const Spot& spot : plan.spots)
        taken[spot.street].push_back(spot.position);
    for (int index = 0; index < std::ssize(plan.streets); ++index) {
        const Street& street = plan.streets[index];
        if (street.streetClass != StreetClass::Street)
            continue;
        for (const float side : {-1.0f, 1.0f}) {
            // Meters keep 14 m from both mouths: with begin at 10 and end at 60 they stand at 24,
            // 31, 38 and 45. One that is not clear is left out, and the rest keep their places.
            for (float along = street.begin + 14; along < street.end - 14; along += kMeterSpacingMetres) {
                const Vec2 at = street.Point(along, side * (street.profile.HalfWidth() + 0.5f));
                // Clear of the lamps, trees and benches.
                if (std::ranges::any_of(taken[index],
                                        [&](Vec2 spot) { return Distance(spot, at) < kMeterClearanceMetres; }))
                    continue;
                // Turned towards the road on both sides: right of the street the front looks left,
                // and the other way round.
                Put(holder, plan.name, Piece::Meter, look, at, RightOf(street.direction) * -side, kDetailDrawMetres);
            }
        }
    }
}

} // namespace fc::content::streets
