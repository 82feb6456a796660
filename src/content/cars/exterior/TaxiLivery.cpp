/*
 * Makes what turns a car into a taxi: a checkered band for its side and a lit sign for its roof.
 * The band is a strip copied from the shell whose chart coordinates fit the repeating texture of
 * CheckerMaterial, so the two must change together. The sign joins a cached mesh and painted
 * material with two sets of lamps built for each car, and hands both sets to its TaxiSign
 * component.
 */
#include "content/cars/exterior/TaxiLivery.h"

#include "content/cars/CarMaterials.h"
#include "content/cars/body/Marks.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/texture/Painter.h"
#include "engine/scene/Resources.h"
#include "game/vehicle/view/TaxiSign.h"

namespace fc::content::cars {
namespace {

constexpr Color kInk = Color::Hex(0x17181B), kSignYellow = Color::Hex(0xFFD23A);
constexpr float kSignHalfWidth = 0.23f, kSignHeight = 0.15f, kPlinthHeight = 0.02f;

Material MakeSignMaterial() {
    Painter face(256, 96, kSignYellow);
    face.SetLinearGradient({0, 0}, {0, 96}, {{0, Color::Hex(0xFFF2B0)}, {1, kSignYellow}}).Rect(0, 0, 256, 96).Fill();
    face.SetColor(kInk).Text("TAXI", {128, 42}, 80).Fill();
    // The 32 squares of 8 pixels fill the 256 pixel width, alternating between two rows to make a
    // checker along the bottom edge.
    for (int square = 0; square < 32; ++square)
        face.Rect(float(square) * 8, square % 2 == 0 ? 80 : 88, 8, 8).Fill();
    return Material("TaxiSign")
        .SetTexture(property::kMainTexture,
                    std::make_shared<Texture>(face.ToBitmap(), TextureOptions{.repeat = false}));
}

std::shared_ptr<Mesh> MakeSignMesh() {
    // Takes -1 or 1 for x and z. The sign tapers from 0.46 by 0.14 m at the foot to 0.41 by 0.06 m
    // at the top.
    const auto corner = [](float x, float z, bool top) {
        return top ? Vec3{x * (kSignHalfWidth - 0.025f), kPlinthHeight + kSignHeight, z * 0.03f}
                   : Vec3{x * kSignHalfWidth, kPlinthHeight, z * 0.07f};
    };
    MeshBuilder mesh;
    // Faces without their own coordinates show the plain top left corner of the texture.
    mesh.brush.uvPerMetre = {0, 0};
    // The plinth is centred on the origin and its top is at 3 cm, 1 cm above the sign's lower
    // edge, so no gap shows between them.
    Dip(mesh, Finish::Gloss).BevelledBox({0, 0, 0}, {2 * kSignHalfWidth + 0.16f, 0.06f, 0.17f}, 0.015f);
    mesh.SetColor(kWhite).SetGloss(0.3f).SetEmission(0.45f);
    for (const float side : {-1.0f, 1.0f}) {
        // Each face starts at the corner on its viewer's left, which is +x from the front and -x
        // from behind. The lettering therefore reads correctly on both.
        mesh.Quad(corner(side, side, false), corner(side, side, true), corner(-side, side, true),
                  corner(-side, side, false), {0, 0}, {1, 1});
        mesh.Polygon({corner(side, -1, false), corner(side, -1, true), corner(side, 1, true), corner(side, 1, false)},
                     kRight * side);
    }
    return mesh.Polygon({corner(-1, -1, true), corner(-1, 1, true), corner(1, 1, true), corner(1, -1, true)}, kUp)
        .Build();
}

// Both colours use the same two places at the ends of the plinth, so the sets would overlap if
// shown together.
GameObject& AddSignLamps(GameObject& sign, std::string name, Color color) {
    GameObject& lamps = sign.CreateChild(std::move(name));
    Halo& halo = lamps.AddComponent<Halo>();
    MeshBuilder mesh;
    mesh.SetColor(color).SetEmission(1.4f).SetGloss(0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 centre{side * (kSignHalfWidth + 0.035f), 0.04f, 0};
        mesh.Ellipsoid(centre, {0.032f, 0.05f, 0.045f}, 6);
        halo.points.push_back({centre, color.WithAlpha(0.3f), 0.14f});
    }
    lamps.AddComponent<MeshRenderer>(mesh.Build()).castShadows = false;
    return lamps;
}

} // namespace

Surface CheckerBand(const Body& body) {
    constexpr float kTopLevel = 0.7f, kSquareMetres = 0.052f;
    const PanelMap side(body.shape, Panel::Side);
    // The band ends 12 cm behind the front wheel arch and runs equally far behind the car's
    // origin. Its top is at the 0.7 m level, converted to the side view's own coordinates.
    const float end = body.shape.frontAxle - body.shape.archRadius - 0.12f, top = side.ToView({0, kTopLevel}).y;
    const Vec2 start{-end, top - 2 * kSquareMetres};
    return body.shell.Copy(side.view, Region::Box(start, {end, top}))
        .Set(Finish::Checker)
        .Set(Zone::Applied)
        .Edit([&](Corner& corner) { corner.chart = (side.view.project(corner) - start) / (2 * kSquareMetres); })
        .Lift(0.005f);
}

std::shared_ptr<Material> CheckerMaterial() {
    return Resources::Cached<Material>("Taxi_Checkers", [] {
        Painter squares(32, 32, Color::Hex(0xF2F0E8));
        // Two ink squares on the diagonal make the smallest tile that repeats as a checker.
        squares.SetColor(kInk).Rect(0, 0, 16, 16).Rect(16, 16, 16, 16).Fill();
        return Material("Taxi_Checkers")
            .SetTexture(property::kMainTexture, std::make_shared<Texture>(squares.ToBitmap()));
    });
}

TaxiSign& AddTaxiSign(const Body& body, GameObject& parent) {
    const float front = body.greenhouse.FrontRoofCorner().z, rear = body.greenhouse.RearRoofCorner().z;
    // The sign stands 42 % of the way back along the roof, but at most 0.7 m: a 1.5 m roof gives
    // 0.63, a 2 m roof 0.7.
    const float z = front - std::min((front - rear) * 0.42f, 0.7f);
    // The origin is 8 mm above the roof while the plinth reaches 3 cm below it, so its foot sinks
    // into a curved roof instead of floating.
    GameObject& object = parent.CreateChild("TaxiSign", {0, body.greenhouse.RoofHeight({0, z}) + 0.008f, z});
    object.AddComponent<MeshRenderer>(Resources::Cached<Mesh>("TaxiSign", MakeSignMesh),
                                      Resources::Cached<Material>("TaxiSign", MakeSignMaterial));
    TaxiSign& sign = object.AddComponent<TaxiSign>();
    sign.green = AddSignLamps(object, "Free", Color::Hex(0x2BE060));
    sign.red = AddSignLamps(object, "Busy", Color::Hex(0xFF2A1E));
    return sign;
}

} // namespace fc::content::cars
