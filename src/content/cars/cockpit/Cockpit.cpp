/*
 * Builds the inside of one car as a child of a given object, together with the parts that a
 * CarInteriorGraphics works while driving. The car's body gives the measurements; its design and
 * characteristics give a colour theme and the ranges of the dials. The helpers then append to one
 * shared MeshBuilder in car space, and some also create child objects and store them in the view.
 * That mesh is built only after the last of these helpers has run, with one material for each
 * submesh. The meter, the wipers and the driver come afterwards, as objects apart from that mesh.
 */
#include "content/cars/cockpit/Cockpit.h"

#include "content/cars/cockpit/DriverAtWheel.h"
#include "content/cars/cockpit/Instruments.h"
#include "content/cars/exterior/MovingParts.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/texture/Painter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/view/CarInteriorGraphics.h"

namespace fc::content {
namespace cars {
namespace {

// The values are places in the list of materials that BuildCockpit gives the renderer, so both
// must keep the same order.
enum Submesh { kTrim, kGauges, kMirror };

/// The colours of a cabin, which tell a limousine's from a racer's at a glance.
struct CabinTheme {
    Color dashboard = Color::Hex(0x34363C);
    Color headlining = Color::Hex(0x8C8A86);
    /// The strip across the fascia and the knobs.
    Color trim = Color::Hex(0xB9BCC2);
    float trimGloss = 0.8f;
    Color dialFace = Color::Hex(0x1D2736), dialRim = Color::Hex(0x8D96A3);
};

// The first match wins: a design with a racing rear gets the racing colours even if it also has a
// luxury chin, and an electric car gets the blue ones only if it is neither racing nor luxury.
// Fields that a branch leaves out keep the defaults of CabinTheme, such as a trim gloss of 0.8 for
// the racer.
CabinTheme ThemeOf(const BodyDesign& design, CarName car) {
    if (design.Has("rear.race"))
        return {.dashboard = Color::Hex(0x1E1F22),
                .headlining = Color::Hex(0x3C3D41),
                .trim = Color::Hex(0xC4281C),
                .dialFace = Color::Hex(0x2C1816),
                .dialRim = Color::Hex(0xD23A2A)};
    if (design.Has("rear.lux") || design.Has("chin.lux"))
        return {.dashboard = Color::Hex(0x3B2B22),
                .headlining = Color::Hex(0xCFC6B2),
                .trim = Color::Hex(0x7A4726),
                .trimGloss = 0.65f,
                .dialFace = Color::Hex(0x2E261C),
                .dialRim = Color::Hex(0xCBAA6A)};
    if (CarDefaults::GetCarCaracteristics(car).isElectric)
        return {.dashboard = Color::Hex(0x5E6166),
                .headlining = Color::Hex(0xB4B6B8),
                .trim = Color::Hex(0x9FC4E6),
                .dialFace = Color::Hex(0x0F3350),
                .dialRim = Color::Hex(0x72B8FF)};
    return {};
}
constexpr float kCameraDipDegrees = 6;
/// The lens sits as far back as the middle of the head, which fits the wheel and the mirror into one view.
constexpr float kCameraBehindEyeMetres = 0.08f;
/// The cabin is mostly in the roof's shadow; a little light of its own keeps it readable at any hour.
constexpr float kCabinLight = 0.1f;

// Exactly 450 horsepower still counts as ordinary. An electric car gets 16 thousand whatever its
// power, but its speed scale depends on power like any other's: 500 horsepower gives 16 and 360,
// 300 gives 16 and 240. The colours of the dials are left for BuildCockpit to fill in.
DialRanges RangesFor(CarName car) {
    constexpr int kFastCarHorsepower = 450;
    const CarCharacteristics row = CarDefaults::GetCarCaracteristics(car);
    const bool fast = row.hpToShow > kFastCarHorsepower;
    return {.thousandRpm = row.isElectric ? 16
                           : fast         ? 10
                                          : 8,
            .kilometresPerHour = fast ? 360 : 240,
            .electric = row.isElectric};
}

// Sets gloss and emission as well as colour, so that nothing is carried over from the glowing or
// shiny part before. A caller that wants gloss has to set it after this call, as the trim does.
MeshBuilder& Cloth(MeshBuilder& mesh, Color color) {
    return mesh.SetColor(color).SetGloss(0).SetEmission(kCabinLight);
}

// A quarter of a metre below the eye, unless the deck is higher there. With the eye at 1.2 and the
// deck at 0.96, the choice is between 0.95 and 0.968, so the dashboard clears the deck by 8 mm
// instead of sinking into it.
float DashboardTop(const Body& body) {
    const CabinLayout& layout = body.layout;
    return std::max(layout.eye.y - 0.25f, body.shape.DeckHeight({0.3f, layout.dashboard + 0.1f}) + 0.008f);
}

void AddHeadlining(MeshBuilder& mesh, const Body& body, const CabinTheme& theme) {
    // The lining is made from the shell's own faces, so it follows every body shape. Glass is left
    // out to keep the windows open.
    Surface lining = body.shell.Copy([](const Face& face) {
        return (face.zone == Zone::Cabin || face.zone == Zone::Roof) && face.finish != Finish::Glass;
    });
    Emit(mesh, lining.Flip().Lift(0.006f).Whole(), [&](MeshBuilder& builder, Finish finish) {
        // Whatever is neither the roof's own finish, nor paint, nor panorama counts as a seal and
        // turns dark, so that the window surrounds stand out from the pale lining.
        const bool seal = finish != body.shape.design.roof && finish != Finish::Paint && finish != Finish::Panorama;
        Cloth(builder, seal ? theme.dashboard.Scaled(0.6f) : theme.headlining);
    });
}

/// The padded top, a bright strip, and the upholstered face, each swept from door to door.
void AddFascia(MeshBuilder& mesh, const Body& body, const CabinTheme& theme) {
    const float top = DashboardTop(body), z = body.layout.dashboard, halfWidth = body.shape.DeckHalfWidthAt(z) - 0.02f;
    // In a profile, x is the distance forwards from the dashboard line and y the height from its
    // top. Each point becomes one row of seven vertices across the car, and the grid joins the
    // rows.
    const auto sweep = [&](std::initializer_list<Vec2> profile) {
        std::vector<MeshBuilder::Points> rows;
        for (const Vec2& point : profile) {
            MeshBuilder::Points& row = rows.emplace_back();
            for (const float across : {-1.0f, -0.88f, -0.6f, 0.0f, 0.6f, 0.88f, 1.0f}) {
                // The fourth power keeps the middle nearly straight and bends the ends towards the
                // doors. At 0.6 of the half width it is 0.13, a drop of 5 mm and 9 mm back; at the
                // door it is 1, a drop of 35 mm and 70 mm back.
                const float wrap = Square(Square(across));
                row.emplace_back(across * halfWidth, top + point.y - 0.035f * wrap, z + point.x - 0.07f * wrap);
            }
        }
        mesh.Grid(rows);
    };
    // Relative to the top, like the heights in the profiles. The padded top ends 2 cm below the
    // deck measured there, so its front edge is tucked under.
    const float toDeck = body.shape.DeckHeight({0.5f, z + 0.4f}) - top - 0.02f;
    Cloth(mesh, theme.dashboard);
    sweep({{0.015f, -0.05f}, {0.01f, -0.03f}, {0.035f, -0.008f}, {0.11f, 0}, {0.4f, toDeck}});
    Cloth(mesh, theme.dashboard.Scaled(0.4f));
    sweep({{0.02f, -0.11f}, {0.025f, -0.05f}});
    Cloth(mesh, theme.trim).SetGloss(theme.trimGloss);
    // The first and last points are also the last point of the face and the first of the dark
    // recess above. Move them together, or a gap opens along the strip.
    sweep({{0.004f, -0.122f}, {0.004f, -0.113f}, {0.02f, -0.11f}});
    Cloth(mesh, body.shape.design.upholstery);
    sweep({{0.16f, -0.5f}, {0.01f, -0.27f}, {-0.012f, -0.17f}, {0.004f, -0.122f}});

    // Three slats for each of three vents. They repeat the bend of the sweep, since a straight row
    // would sink into the fascia or float off it near the doors: halfway to the door the bend is
    // 1/16, so a slat drops 2 mm and moves back 4 mm.
    for (const float x : {-halfWidth + 0.11f, 0.24f, halfWidth - 0.16f})
        for (const float drop : {0.068f, 0.082f, 0.096f})
            Dip(mesh, Finish::Silver)
                .Box({x, top - drop - 0.035f * std::pow(x / halfWidth, 4.0f),
                      z - 0.07f * std::pow(x / halfWidth, 4.0f) + 0.008f},
                     {0.11f, 0.004f, 0.02f});
}

/// Moves the builder to a point, with its z axis pointing away from the driver's eye by that share.
Quat FaceDriver(MeshBuilder& mesh, const CabinLayout& layout, Vec3 point, float share) {
    // A share of 1 turns the part squarely to the eye, and 0 would leave it facing straight back.
    // The move and the turn stay on the builder, so each caller opens a scope first.
    const Quat turn = LookRotation(Lerp(kForward, Normalized(point - layout.eye), share));
    mesh.Translate(point).RotateBy(turn);
    return turn;
}

// The quad lies across the z axis and is seen from the driver's side. Mirroring swaps only the
// left and right texture coordinates; the corners stay, so the face does not turn its back.
void AddFace(MeshBuilder& mesh, Vec2 size, float z, bool mirrored = false) {
    const Vec2 half = size / 2.0f;
    mesh.Quad({-half.x, -half.y, z}, {-half.x, half.y, z}, {half.x, half.y, z}, {half.x, -half.y, z},
              {mirrored ? 1 : 0, 0}, {mirrored ? 0 : 1, 1});
}

void AddBinnacle(MeshBuilder& mesh, const Body& body, const CabinTheme& theme, DialRanges ranges,
                 CarInteriorGraphics& view) {
    const CabinLayout& layout = body.layout;
    const Vec3 centre{layout.eye.x, layout.eye.y - 0.232f, layout.dashboard - 0.035f};
    // AddConsole runs next and sets no submesh of its own, so it relies on this scope to give back
    // the submesh as well as the position.
    const auto scope = mesh.Scoped();
    const Quat turn = FaceDriver(mesh, layout, centre, 1);
    // The instruments get the same centre and turn as the builder, which makes the needles and
    // lights lie on the panel drawn below.
    AddInstruments(view.Owner().CreateChild("Instruments", centre, turn), ranges, view);

    const auto ring = [](float grow, float z) {
        // The outline starts at the lower left, runs over the top and repeats its first point to
        // close the loop. Growth is weighted towards the vertical because the shape is wide and
        // low: growing by 20 mm lifts the top by 20 mm and moves a lower corner 13 mm out and 16
        // mm down.
        MeshBuilder::Points points;
        for (const Vec2& p : {Vec2{-0.208f, -0.064f},
                              {-0.208f, 0.015f},
                              {-0.185f, 0.048f},
                              {-0.13f, 0.063f},
                              {0, 0.064f},
                              {0.13f, 0.063f},
                              {0.185f, 0.048f},
                              {0.208f, 0.015f},
                              {0.208f, -0.064f},
                              {-0.208f, -0.064f}})
            points.emplace_back(p + Normalized(p * Vec2{1, 4}) * grow, z);
        return points;
    };
    Cloth(mesh, theme.dashboard.Scaled(0.5f)).Grid({ring(0, 0), ring(0.002f, -0.04f)});
    Cloth(mesh, theme.dashboard)
        .Grid({ring(0.002f, -0.04f), ring(0.012f, -0.043f), ring(0.022f, -0.02f), ring(0.02f, 0.08f),
               ring(-0.04f, 0.3f)});
    mesh.Cylinder({0, -0.115f, 0.02f}, {0, -0.125f, -0.1f}, 0.05f, 0.04f);

    mesh.SetSubmesh(kGauges).SetColor(kWhite).SetEmission(0.55f).SetGlow(0.7f);
    const MeshBuilder::Points outline = ring(0, 0);
    std::vector<std::uint32_t> corners;
    // Metres from the panel's centre become texture coordinates, with the centre at 0.5, 0.5. The
    // y is negated because the picture counts downwards, as OnPanel does for the needles.
    for (const Vec3& point : outline)
        corners.push_back(mesh.AddVertex(point, -kForward, Vec2{point.x, -point.y} / kInstrumentPanelSize + 0.5f));
    // A fan from the first corner. The outline has ten points but the last repeats the first, so
    // the loop stops after seven triangles and leaves out the empty one.
    for (std::size_t i = 1; i + 2 < corners.size(); ++i)
        mesh.AddTriangle(corners.front(), corners[i], corners[i + 1]);
}

/// A screen with a street map on it, above a row of knobs.
void AddConsole(MeshBuilder& mesh, const Body& body, const CabinTheme& theme) {
    const auto scope = mesh.Scoped();
    FaceDriver(mesh, body.layout, {0.03f, DashboardTop(body) - 0.105f, body.layout.dashboard - 0.03f}, 0.5f);
    Dip(mesh, Finish::Gloss).BevelledBox({0, 0, 0.02f}, {0.25f, 0.145f, 0.04f}, 0.008f);
    AddFace(mesh.SetColor(Color::Hex(0x16283C)).SetEmission(0.9f), {0.226f, 0.122f}, -0.001f);
    // The emission set for the screen stays on, so the streets and the route glow with it. Each
    // layer stands 1 mm nearer to the driver than the one under it, which keeps them from
    // flickering through each other.
    mesh.SetGloss(0).SetColor(Color::Hex(0x35506E));
    for (const float x : {-0.075f, -0.02f, 0.04f, 0.085f})
        mesh.Box({x, 0, -0.002f}, {0.006f, 0.122f, 0.001f});
    for (const float y : {-0.03f, 0.022f})
        mesh.Box({0, y, -0.002f}, {0.226f, 0.006f, 0.001f});
    // The route covers two of the streets above: up the one at x = -0.02, then right along the one
    // at y = 0.022, as far as the street at x = 0.085.
    mesh.SetColor(Color::Hex(0xFFC21A)).Box({-0.02f, -0.012f, -0.003f}, {0.007f, 0.072f, 0.001f});
    mesh.Box({0.032f, 0.022f, -0.003f}, {0.11f, 0.007f, 0.001f});

    Cloth(mesh, theme.dashboard).BevelledBox({0, -0.24f, 0.04f}, {0.26f, 0.34f, 0.12f}, 0.02f);
    for (const float x : {-0.075f, 0.0f, 0.075f})
        Cloth(mesh, theme.trim)
            .SetGloss(theme.trimGloss)
            .Cylinder({x, -0.115f, 0}, {x, -0.115f, -0.04f}, 0.02f, 0.017f, 12);
}

void AddMeter(const Body& body, CarInteriorGraphics& view) {
    // Adding some forward direction turns the meter only part of the way to the driver. Seen from
    // 0.4 to the side and 0.6 behind, it turns by about 22 degrees instead of 34.
    const Vec3 centre{0.04f, DashboardTop(body) + 0.022f, body.layout.dashboard + 0.05f};
    GameObject& meter =
        view.Owner().CreateChild("TaxiMeter", centre, LookRotation(Flat(centre - body.layout.eye) + kForward * 0.4f));
    MeshBuilder mesh;
    Cloth(mesh, Color::Hex(0x1C1D21)).BevelledBox({0, 0, 0.03f}, {0.19f, 0.066f, 0.06f}, 0.008f);
    AddFace(mesh.SetColor(Color::Hex(0x260606)).SetEmission(0.8f).Push().Translate({-0.02f, 0, 0}), {0.13f, 0.046f},
            -0.001f);
    mesh.Pop().SetColor(Color::Hex(0xFFC21A)).Box({0.066f, 0.012f, 0}, {0.022f, 0.016f, 0.006f});
    mesh.SetColor(Color::Hex(0x2BC060)).Box({0.066f, -0.012f, 0}, {0.022f, 0.016f, 0.006f});
    meter.AddComponent<MeshRenderer>(mesh.Build()).castShadows = false;

    // The digits stand 2 mm in front of the window, share its shift to the left, and may fill 0.12
    // of its 0.13 metres.
    TextMesh& fare = meter.CreateChild("Fare", {-0.02f, 0, -0.003f}).AddComponent<TextMesh>();
    fare.text = "0";
    fare.color = Color::Hex(0xFF4030);
    fare.size = 0.044f;
    fare.maxWidth = 0.12f;
    view.taxiMeter = fare;
}

/// What the mirror shows when no camera draws into it: dim glass with a lighter band where the rear window is and a
/// sheen across it, which reads as a mirror by day and by night.
std::shared_ptr<Texture> MirrorGlass() {
    return Resources::Cached<Texture>("Cockpit/MirrorGlass", [] {
        constexpr int kWidth = 256, kHeight = 72;
        Painter p(kWidth, kHeight);
        p.SetLinearGradient({0, 0}, {0, kHeight},
                            {{0, Color::Hex(0x9AA9BA)},
                             {0.45f, Color::Hex(0x6D7C8E)},
                             {0.55f, Color::Hex(0x4A5563)},
                             {1, Color::Hex(0x2E343D)}})
            .Rect(0, 0, kWidth, kHeight)
            .Fill();
        // Each band leans 46 pixels over the height of the glass: the first covers 150 to 184 at
        // the top and 104 to 138 at the bottom.
        for (const auto& [x, width, alpha] : {std::tuple{150.0f, 34.0f, 0.22f}, {196.0f, 12.0f, 0.14f}})
            p.SetColor(kWhite.WithAlpha(alpha))
                .Polygon({{x, 0}, {x + width, 0}, {x + width - 46, kHeight}, {x - 46, kHeight}})
                .Fill();
        return std::make_shared<Texture>(p.ToBitmap(), TextureOptions{.repeat = false});
    });
}

void AddMirror(MeshBuilder& mesh, const Body& body, const CabinTheme& theme, CarInteriorGraphics& view) {
    constexpr Vec2 kGlassSize{0.2f, 0.056f};
    const CabinLayout& layout = body.layout;
    const Vec3 centre{-0.02f, layout.eye.y + 0.085f, layout.eye.z + 0.52f};
    const float header = body.greenhouse.Eaves().front().y + 0.1f;
    Cloth(mesh, theme.dashboard.Scaled(0.6f));
    // The stem is added before the scope is opened because it ends at the roof, in car space. Its
    // upper end is held to at most 6 cm behind the glass, however far back the front of the eaves
    // lies.
    mesh.Tube({centre + kForward * 0.02f, {0, body.shape.size.height - 0.07f, std::max(header, centre.z - 0.06f)}},
              0.009f, 0.014f);
    const auto scope = mesh.Scoped();
    FaceDriver(mesh, layout, centre, 0.6f);
    mesh.BevelledBox({0, 0, 0.014f}, {kGlassSize + 0.02f, 0.028f}, 0.009f);
    // The camera looks backwards, so its right is the car's left. Swapping the picture's sides
    // puts a car that is behind on the left on the left of the glass, as in a real mirror.
    AddFace(mesh.SetSubmesh(kMirror).SetColor(kWhite).SetEmission(0), kGlassSize, -0.001f, true);

    const Vec3 behind{0, layout.eye.y + 0.1f, body.shape.size.tail - 0.3f};
    Camera& camera = view.Owner().CreateChild("MirrorCamera", behind, Euler(2, 180, 0)).AddComponent<Camera>();
    camera.fieldOfView = 18;
    camera.farClip = 90;
    camera.cullingMask = ~MaskOf(GameLayers::carInteriorLayer, GameLayers::carExteriorLayer);
    // The same 256 by 72 as the still picture, and nearly the shape of the glass (3.56 to 3.57),
    // so neither looks stretched.
    camera.targetTexture = std::make_shared<RenderTexture>(256, 72);
    // The camera starts switched off, which leaves the still picture on the glass until the camera
    // is wanted.
    camera.Owner().SetActive(false);
    view.mirrorCamera = camera;
}

} // namespace
} // namespace cars

GameObject& BuildCockpit(CarName car, GameObject& parent) {
    using namespace cars;
    const std::shared_ptr<const Body> body = LoadBody(car);
    GameObject& root = parent.CreateChild("Cockpit");
    root.SetLayer(GameLayers::carInteriorLayer);
    CarInteriorGraphics& view = root.AddComponent<CarInteriorGraphics>();
    view.silentWipers = car == CarName::Cybertruck;
    view.cameraHolders = {root.CreateChild("InteriorCamera", body->layout.eye - kForward * kCameraBehindEyeMetres,
                                           Euler(kCameraDipDegrees, 0, 0))};

    const CabinTheme theme = ThemeOf(body->shape.design, car);
    DialRanges ranges = RangesFor(car);
    // The colours must be in place before AddBinnacle and GaugesMaterial receive the ranges, since
    // the panel is painted with them.
    ranges.face = theme.dialFace;
    ranges.rim = theme.dialRim;
    MeshBuilder mesh;
    AddHeadlining(mesh, *body, theme);
    AddFascia(mesh, *body, theme);
    AddBinnacle(mesh, *body, theme, ranges, view);
    AddConsole(mesh, *body, theme);
    AddMirror(mesh, *body, theme, view);
    // Each cockpit has its own mirror material, though the still picture is shared. With a shared
    // material, one car's live view would show in the other cockpits too.
    const auto mirrorGlass = std::make_shared<Material>("Dashboard_InteriorMirror");
    // A live mirror replaces the picture with its camera's.
    mirrorGlass->shader = Shader::Unlit;
    mirrorGlass->SetTexture(property::kMainTexture, MirrorGlass());
    view.dashboardRenderer = root.AddComponent<MeshRenderer>(
        mesh.Build(), std::vector{Material::Default(), GaugesMaterial(ranges), mirrorGlass});
    view.dashboardRenderer->castShadows = false;

    AddMeter(*body, view);
    AddWipers(*body, root, view);
    AddDriverAtWheel(body->layout, view);
    return root;
}

} // namespace fc::content
