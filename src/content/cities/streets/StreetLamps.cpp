/*
 * Builds the city's lamp mesh, near and far, and places one lamp object for each lamp spot, as a
 * child of the nearest tile of its street. The measures from FittingOf shape both meshes and also
 * place the halo and the two lights, so a change there moves them all together. Each lamp's
 * PointLightScript is given the halo, the light for passing cars and people, and a disabled light
 * that describes the pool on the ground.
 */
#include "content/cities/streets/StreetLamps.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/StreetLook.h"
#include "content/cities/streets/StreetMaterials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/city/lighting/PointLightScript.h"
#include "game/city/roads/RoadTile.h"
#include "game/core/GameLayers.h"

namespace fc::content::streets {
namespace {

// The values index the list of materials given to the renderer, so the two must keep the same
// order.
enum Submesh { kPost, kLens };

/// Where the light comes from, in the lamp's space (it faces +z, towards the road).
struct Fitting {
    // Height is measured from the lamp's foot, and reach is how far the head stands out from the
    // post, 0 when it sits on top. The pool radius becomes the range of the disabled light.
    float height;
    float reach;
    float poolRadius;
    float haloRadius;
};

Fitting FittingOf(LampStyle style) {
    switch (style) {
        case LampStyle::Modern: return {8.0f, 1.9f, 10.0f, 2.2f};
        case LampStyle::Lantern: return {4.6f, 0.0f, 7.5f, 1.8f};
        case LampStyle::Davit: return {8.6f, 2.2f, 10.5f, 2.4f};
        // Twin leaves the switch for the return below, which also ensures that a value is returned
        // on every path.
        case LampStyle::Twin: break;
    }
    return {9.5f, 2.6f, 11.0f, 2.4f};
}

// Must be well above the height of the tallest head. For Twin, 9.35 m up, a range of 13 m still
// covers a circle of about 9 m at the lamp's foot.
constexpr float kCarLightRangeMetres = 13;
constexpr float kCarLightIntensity = 0.9f;
constexpr float kLensGlow = 3;
constexpr float kFarLampMetres = 60;
/// Their halos carry farther.
constexpr float kLampDrawMetres = 240;

// The tube begins 1.2 m below the given height, which is where the callers end the main post, so
// the two must change together. For Modern (8 m, reach 1.9 m) it starts at 6.8 m, rises to 8.15 m
// at 1.14 m out and ends at 8 m.
void Arm(MeshBuilder& b, float height, float reach, float radius) {
    // Up the last metre of the post, then out and a little down to the head.
    b.Tube({{0, height - 1.2f, 0},
            {0, height - 0.2f, reach * 0.15f},
            {0, height + 0.15f, reach * 0.6f},
            {0, height, reach}},
           radius, radius * 0.8f, 6);
}

/// Seen from afar: a post, an arm and a lit box.
std::shared_ptr<Mesh> MakeFarLamp(LampStyle style, const StreetLook& look) {
    // Keeps the height and reach of the near lamp but draws the arm straight. The second, lower
    // head of Twin is left out.
    const Fitting fitting = FittingOf(style);
    MeshBuilder b;
    b.SetColor(look.lampPost).Cylinder({0, 0, 0}, {0, fitting.height, 0}, 0.1f, 0.07f, 4, Shading::Flat);
    // Lantern has no reach and so gets no arm.
    if (fitting.reach > 0)
        b.Beam({0, fitting.height, 0}, {0, fitting.height, fitting.reach + 0.5f}, {0.1f, 0.1f});
    // The builder keeps its submesh, colour and glow for the shapes that follow, so the lens must
    // come after the post and arm.
    b.SetSubmesh(kLens).SetColor(look.lampLight).SetGlow(kLensGlow);
    b.Box({0, fitting.height - 0.1f, fitting.reach + 0.25f}, {0.28f, 0.12f, 0.5f});
    return b.Build();
}

// Each style draws its metal parts first and then switches the builder to the glowing lens
// submesh.
std::shared_ptr<Mesh> MakeLamp(LampStyle style, const StreetLook& look) {
    const Fitting fitting = FittingOf(style);
    MeshBuilder b;
    b.SetGloss(0.35f).SetColor(look.lampPost);
    const Color lens = look.lampLight;
    switch (style) {
        case LampStyle::Modern:
            b.Cylinder({0, 0, 0}, {0, fitting.height - 1.2f, 0}, 0.1f, 0.07f, 6);
            Arm(b, fitting.height, fitting.reach, 0.06f);
            b.Box({0, fitting.height, fitting.reach + 0.2f}, {0.32f, 0.1f, 0.75f});
            b.SetSubmesh(kLens).SetGloss(0).SetColor(lens).SetGlow(kLensGlow);
            // The housing's underside is at 7.95 m and the lens reaches down to 7.925 m, so its
            // glowing face shows below.
            b.Box({0, fitting.height - 0.06f, fitting.reach + 0.2f}, {0.26f, 0.03f, 0.6f});
            break;
        case LampStyle::Lantern:
            b.Cylinder({0, 0, 0}, {0, 0.6f, 0}, 0.16f, 0.12f, 8);
            b.Cylinder({0, 0.6f, 0}, {0, fitting.height - 0.5f, 0}, 0.07f, 0.06f, 6);
            b.Torus({0, 1.2f, 0}, 0.08f, 0.03f, 6, 4);
            b.Box({0, fitting.height - 0.48f, 0}, {0.3f, 0.06f, 0.3f});
            b.Cylinder({0, fitting.height + 0.25f, 0}, {0, fitting.height + 0.5f, 0}, 0.26f, 0.03f, 4);
            b.SetSubmesh(kLens).SetGloss(0).SetColor(lens).SetGlow(kLensGlow);
            // The glass fills the space between the plate, whose top is at 4.15 m, and the roof,
            // which starts at 4.85 m. Four sides make it a square lantern, wider at the top.
            b.Cylinder({0, fitting.height - 0.45f, 0}, {0, fitting.height + 0.25f, 0}, 0.16f, 0.22f, 4);
            break;
        case LampStyle::Davit:
            b.Cylinder({0, 0, 0}, {0, 1.0f, 0}, 0.2f, 0.14f, 8);
            b.Cylinder({0, 1.0f, 0}, {0, fitting.height - 1.2f, 0}, 0.1f, 0.08f, 8);
            Arm(b, fitting.height, fitting.reach, 0.07f);
            b.Ellipsoid({0, fitting.height, fitting.reach + 0.3f}, {0.22f, 0.12f, 0.5f}, 6, Shading::Flat);
            b.SetSubmesh(kLens).SetGloss(0).SetColor(lens).SetGlow(kLensGlow);
            b.Box({0, fitting.height - 0.1f, fitting.reach + 0.3f}, {0.26f, 0.04f, 0.6f});
            break;
        case LampStyle::Twin:
            b.Cylinder({0, 0, 0}, {0, fitting.height - 1.2f, 0}, 0.14f, 0.08f, 6);
            Arm(b, fitting.height, fitting.reach, 0.07f);
            {
                // Limits the half turn to the second arm, which points away from the road. It is
                // lower and shorter: at 8 m, reaching 1.2 m.
                const auto scope = b.Scoped();
                b.Rotate({0, 180, 0});
                Arm(b, fitting.height - 1.5f, 1.2f, 0.06f);
                b.Box({0, fitting.height - 1.5f, 1.4f}, {0.3f, 0.12f, 0.6f});
                b.SetSubmesh(kLens).SetGloss(0).SetColor(lens).SetGlow(kLensGlow);
                b.Box({0, fitting.height - 1.58f, 1.4f}, {0.24f, 0.03f, 0.5f});
            }
            b.SetColor(look.lampPost).Box({0, fitting.height, fitting.reach + 0.25f}, {0.34f, 0.12f, 0.7f});
            b.SetSubmesh(kLens).SetGloss(0).SetColor(lens).SetGlow(kLensGlow);
            b.Box({0, fitting.height - 0.08f, fitting.reach + 0.25f}, {0.28f, 0.03f, 0.58f});
            break;
    }
    return b.Build();
}

/// The tile of the street whose centre is nearest to the point.
GameObject& TileNear(const CityPlan& plan, const CityObjects& objects, int street, Vec2 point) {
    // Tiles and tile centres are matched by index, and the street needs at least one tile, since
    // the first is the starting choice. Of two equally near tiles the earlier one wins.
    const std::vector<Ref<RoadTile>>& tiles = objects.streetTiles[street];
    const Street& line = plan.streets[street];
    size_t best = 0;
    for (size_t i = 1; i < tiles.size(); ++i)
        if (Distance(line.Point(line.tileCentres[i]), point) < Distance(line.Point(line.tileCentres[best]), point))
            best = i;
    return tiles[best]->Owner();
}

} // namespace

void BuildStreetLamps(const CityPlan& plan, const CityObjects& objects, const StreetLook& look) {
    const Fitting fitting = FittingOf(look.lamps);
    // Each city has a single lamp style, so its name is enough as a key and all its lamps share
    // the mesh.
    const std::shared_ptr<Mesh> mesh =
        Resources::Cached<Mesh>("Meshes/Lamps/" + plan.name, [&] { return MakeLamp(look.lamps, look); });
    const std::shared_ptr<Mesh> farMesh =
        Resources::Cached<Mesh>("Meshes/Lamps/" + plan.name + "_Far", [&] { return MakeFarLamp(look.lamps, look); });
    // In the order of Submesh: post first, lens second.
    const std::vector<std::shared_ptr<Material>> materials{FittingsMaterial(), LampMaterial()};
    Color halo = look.lampLight;
    halo.a = 0.9f;

    for (const Spot& spot : plan.spots) {
        if (spot.kind != SpotKind::Lamp)
            continue;
        GameObject& tile = TileNear(plan, objects, spot.street, spot.position);
        GameObject& lamp = tile.CreateChild("StreetLamp", FromPlan(spot.position, kKerbHeightMetres) - tile.Position(),
                                            Euler(0, YawOf(spot.facing), 0));
        lamp.SetLayer(GameLayers::pointLightsLayer);
        MeshRenderer& renderer = lamp.AddComponent<MeshRenderer>(mesh, materials);
        // The simple mesh takes over at 60 m and is drawn until the 240 m limit below.
        renderer.lods = {{kFarLampMetres, farMesh}};
        renderer.maxDistance = kLampDrawMetres;
        renderer.castShadows = false;

        // Shared by the halo and both lights. For Modern it is 7.85 m up and 2.15 m out, a little
        // below the lens.
        const Vec3 head{0, fitting.height - 0.15f, fitting.reach + 0.25f};
        auto& script = lamp.AddComponent<PointLightScript>();
        GameObject& glow = lamp.CreateChild("Halo", head);
        script.halo.emplace_back(glow.AddComponent<Halo>(halo, fitting.haloRadius));

        GameObject& shine = lamp.CreateChild("Light", head);
        Light& light = shine.AddComponent<Light>(LightType::Point, look.lampLight, kCarLightIntensity);
        light.range = kCarLightRangeMetres;
        // Lights moving things only. The road gets its pool from the light map, and would be lit
        // twice if its layer were added.
        light.cullingMask = MaskOf(GameLayers::carExteriorLayer, GameLayers::botsLayer, GameLayers::peopleLayer);
        script.carLight.emplace_back(shine);

        GameObject& baked = lamp.CreateChild("BakedLight", head);
        Light& pool = baked.AddComponent<Light>(LightType::Point, look.lampLight, 1);
        pool.range = fitting.poolRadius;
        // Kept only for its colour, strength and range. Switched on, it would add live light to
        // the baked pool.
        pool.SetEnabled(false);
        script.bakedLight = pool;
    }
}

} // namespace fc::content::streets
