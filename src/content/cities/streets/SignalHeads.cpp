/*
 * Stands a post at each arm of each junction that has an intersection, and hands its lit lamps to
 * that intersection. The housing and dark lenses form one cached mesh with a simpler far version,
 * while each lit lens is a child object with its own halo, listed by colour on the approach's
 * IntersectionRoad. Junctions, intersections and junction tiles share one index, and arms and
 * intersection roads another, so these lists must keep the same order. The head positions are
 * written out in the near mesh, the far mesh and the lamp placement, and have to change together.
 */
#include "content/cities/streets/SignalHeads.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/StreetLook.h"
#include "content/cities/streets/StreetMaterials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/signals/Intersection.h"
#include "game/core/GameLayers.h"

namespace fc::content::streets {
namespace {

constexpr float kPostHeightMetres = kSignalPostHeightMetres;
constexpr float kMastHeightMetres = 5.6f;
constexpr float kLampSpacingMetres = 0.33f;
constexpr float kLensRadiusMetres = 0.12f;
constexpr float kLitEmission = 4;
constexpr float kHaloRadiusMetres = 0.75f;
constexpr float kFarSignalMetres = 50;

// One light of a head. The dark colour is part of the head's mesh, and the lit colour belongs to
// the separate lens and halo in front of it.
struct Lamp {
    IntersectionColors color;
    Color lit;
    Color dark;
};
/// From the top down.
constexpr Lamp kLamps[] = {
    {IntersectionColors::Red, Color::Hex(0xFF2A1A), Color::Hex(0x3A1210)},
    {IntersectionColors::Yellow, Color::Hex(0xFFB020), Color::Hex(0x3A2A10)},
    {IntersectionColors::Green, Color::Hex(0x2AF07A), Color::Hex(0x103A22)},
};

/// A head facing +z with its centre at the origin: housing, visors and dark lenses.
void Head(MeshBuilder& b, Color body) {
    b.SetColor(body).SetGloss(0.3f).BevelledBox({0, 0, 0}, {0.38f, 1.1f, 0.26f}, 0.04f, Shading::Flat);
    // A dark plate against the back of the housing, wider by 9 cm on each side, which frames the
    // head.
    b.SetColor(Color::Hex(0x1A1B1D)).Box({0, 0, -0.14f}, {0.56f, 1.26f, 0.02f});
    for (int i = 0; i < 3; ++i) {
        // Index 0 hangs highest: the heights are 0.33, 0 and -0.33 m. AddLitLamps uses the same
        // formula, so each lit lens meets its dark one.
        const float y = kLampSpacingMetres * static_cast<float>(1 - i);
        // The housing's front is at 0.13 m, so the lens sits 5 mm before it and doesn't flicker
        // against it.
        b.SetColor(kLamps[i].dark).SetGloss(0.8f).Disc({0, y, 0.135f}, kForward, kLensRadiusMetres, 8);
        b.SetColor(Color::Hex(0x1A1B1D)).SetGloss(0.1f).Box({0, y + 0.13f, 0.22f}, {0.3f, 0.02f, 0.16f});
    }
}

// Built in the post's own space: foot at the origin, heads facing +z, mast along x. The reach
// matters only with a mast.
std::shared_ptr<Mesh> PostMesh(const StreetLook& look, bool mast, float reach) {
    MeshBuilder b;
    b.SetColor(look.signalBody.Scaled(0.7f)).SetGloss(0.3f);
    const float height = mast ? kMastHeightMetres + 0.6f : kPostHeightMetres;
    b.Cylinder({0, 0, 0}, {0, height, 0}, 0.09f, 0.075f, 6);
    {
        const auto scope = b.Scoped();
        // The head is 1.1 m tall, so a centre 0.55 m below the post height brings its top level
        // with 3.4 m.
        b.Translate({0, kPostHeightMetres - 0.55f, 0.2f});
        Head(b, look.signalBody);
    }
    if (mast) {
        b.SetColor(look.signalBody.Scaled(0.7f))
            .Beam({0, kMastHeightMetres + 0.5f, 0}, {reach, kMastHeightMetres + 0.5f, 0}, {0.12f, 0.12f});
        b.Beam({0, kMastHeightMetres - 0.6f, 0}, {reach * 0.35f, kMastHeightMetres + 0.45f, 0}, {0.06f, 0.06f});
        const auto scope = b.Scoped();
        // The centre is at 5.4 m and the back plate reaches 6.03 m, just under the mast's lower
        // side at 6.04 m.
        b.Translate({reach - 0.3f, kMastHeightMetres - 0.2f, 0.05f});
        Head(b, look.signalBody);
    }
    return b.Build();
}

/// Seen from afar: a post and plain boxes.
std::shared_ptr<Mesh> FarPostMesh(const StreetLook& look, bool mast, float reach) {
    // Boxes take the place and size of the near housings, so nothing shifts at the swap. The
    // lenses are left out here, as the lit ones are separate objects.
    MeshBuilder b;
    b.SetColor(look.signalBody.Scaled(0.7f));
    const float height = mast ? kMastHeightMetres + 0.6f : kPostHeightMetres;
    b.Cylinder({0, 0, 0}, {0, height, 0}, 0.09f, 0.075f, 4, Shading::Flat);
    b.SetColor(look.signalBody).Box({0, kPostHeightMetres - 0.55f, 0.2f}, {0.38f, 1.1f, 0.26f});
    if (mast) {
        b.SetColor(look.signalBody.Scaled(0.7f))
            .Beam({0, kMastHeightMetres + 0.5f, 0}, {reach, kMastHeightMetres + 0.5f, 0}, {0.12f, 0.12f});
        b.SetColor(look.signalBody).Box({reach - 0.3f, kMastHeightMetres - 0.2f, 0.05f}, {0.38f, 1.1f, 0.26f});
    }
    return b.Build();
}

// The key needs no city name because the lamp colours are the same in all cities. The disc is 2%
// larger than the dark lens, to cover its rim.
std::shared_ptr<Mesh> LitLensMesh(int lamp) {
    return Resources::Cached<Mesh>("Meshes/Signals/Lit" + std::to_string(lamp), [lamp] {
        MeshBuilder b;
        b.SetColor(kLamps[lamp].lit).SetEmission(kLitEmission).Disc({0, 0, 0}, kForward, kLensRadiusMetres * 1.02f, 8);
        return b.Build();
    });
}

/// The lit lamps of one head, centred at `centre` in the post's space, put in the approach's lists.
void AddLitLamps(GameObject& post, Vec3 centre, IntersectionRoad& road) {
    // At 0.14 m the lit lens lies 5 mm in front of the dark one, which it hides while shown.
    for (int i = 0; i < 3; ++i) {
        GameObject& lamp =
            post.CreateChild("Lamp", centre + Vec3{0, kLampSpacingMetres * static_cast<float>(1 - i), 0.14f});
        lamp.AddComponent<MeshRenderer>(LitLensMesh(i), FittingsMaterial()).castShadows = false;
        Color glow = kLamps[i].lit;
        glow.a = 0.7f;
        lamp.AddComponent<Halo>(glow, kHaloRadiusMetres, kForward);
        // A reference, so that the lamp is added to the road's own list. A post with a mast comes
        // here twice, and each list then holds two lamps.
        std::vector<Ref<GameObject>>& list = kLamps[i].color == IntersectionColors::Red      ? road.redLights
                                             : kLamps[i].color == IntersectionColors::Yellow ? road.yellowLights
                                                                                             : road.greenLights;
        list.emplace_back(lamp);
    }
}

} // namespace

void BuildSignalHeads(const CityPlan& plan, const CityObjects& objects, const StreetLook& look) {
    for (size_t j = 0; j < plan.junctions.size(); ++j) {
        Intersection* intersection = objects.intersections[j];
        // A junction without signals has a null entry here, which keeps the indices in step with
        // the plan.
        if (!intersection)
            continue;
        const Junction& junction = plan.junctions[j];
        GameObject& tile = objects.junctionTiles[j]->Owner();
        for (size_t a = 0; a < junction.arms.size(); ++a) {
            const JunctionArm& arm = junction.arms[a];
            const StreetProfile& profile = plan.streets[arm.street].profile;
            const bool mast = profile.lanesEachWay > 1;
            // Over the middle of the arriving lanes.
            const float postToRight = Dot(arm.signalPost - junction.position, RightOf(arm.direction));
            // Offsets are measured to the right of the arm's direction, and the arriving lanes are
            // on its left, hence the minus. With a 2 m median and two lanes of 3.5 m the middle is
            // at -4.5 m; a post at -8.5 m then needs a reach of 4 m.
            const float lanesMiddle =
                -(profile.medianWidth / 2 + static_cast<float>(profile.lanesEachWay) * profile.laneWidth / 2);
            const float reach = lanesMiddle - postToRight;
            // The body colour comes from the city and the mast's length from the reach, so both
            // are in the key, the reach in tenths of a metre: 4 m gives "_Mast40". Posts without a
            // mast share one mesh per city.
            const std::string key =
                "Meshes/Signals/" + plan.name + (mast ? "_Mast" + std::to_string(RoundToInt(reach * 10)) : "");
            const std::shared_ptr<Mesh> mesh =
                Resources::Cached<Mesh>(key, [&] { return PostMesh(look, mast, reach); });
            const std::shared_ptr<Mesh> farMesh =
                Resources::Cached<Mesh>(key + "_Far", [&] { return FarPostMesh(look, mast, reach); });

            // The plan's point is in city space, so the tile's position is taken off to make it
            // the child's offset.
            GameObject& post =
                tile.CreateChild("SignalPost", FromPlan(arm.signalPost, kKerbHeightMetres) - tile.Position(),
                                 Euler(0, YawOf(arm.direction), 0));
            post.SetLayer(GameLayers::propsStaticLayer);
            MeshRenderer& renderer = post.AddComponent<MeshRenderer>(mesh, FittingsMaterial());
            renderer.lods = {{kFarSignalMetres, farMesh}};
            renderer.castShadows = false;
            IntersectionRoad& road = intersection->intersectionRoads[a];
            AddLitLamps(post, {0, kPostHeightMetres - 0.55f, 0.2f}, road);
            if (mast)
                AddLitLamps(post, {reach - 0.3f, kMastHeightMetres - 0.2f, 0.05f}, road);
        }
    }
}

} // namespace fc::content::streets
