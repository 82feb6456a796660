#include "content/career/RideMarkers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/career/ActiveZoneManager.h"
#include "game/career/DestinationPoint.h"
#include "game/core/GameLayers.h"

#include <numbers>

// A ride marker is read from three distances: a column of light over the roofs says where from across the district,
// a turning sign over the spot says which kind from down the street, and a ring on the road says where to stop.
namespace fc::content {
namespace {

struct MarkerLook {
    ParkingSpots kind;
    Color color;
};

constexpr MarkerLook kLooks[] = {
    {ParkingSpots::PickupPoint, Color::Hex(0xFFC61A)},
    {ParkingSpots::PickupPoint_VIP, Color::Hex(0xB56CFF)},
    {ParkingSpots::PickupPoint_Urgent, Color::Hex(0xFF4B3E)},
    {ParkingSpots::DestinationPoint, Color::Hex(0x37E08A)},
};

/// The car stops within this of the spot: on a boulevard the kerb lane lies a lane's width beyond the pavement point,
/// and a car pulled up beside the ring is as good as in it.
constexpr float kTriggerRadiusMetres = 10;
constexpr float kRingRadiusMetres = 5;
constexpr float kBeamHeightMetres = 60;
constexpr float kBeamRadiusMetres = 0.8f;
constexpr float kSignHeightMetres = 6.5f;
constexpr float kSignTurnSeconds = 3;
constexpr float kSignBobMetres = 0.25f;
constexpr float kSignScale = 1.6f;

/// Additive light fades to nothing as it darkens.
constexpr Color Dim(Color color, float share) {
    return {color.r * share, color.g * share, color.b * share, color.a};
}

std::shared_ptr<Material> Glow(const std::string& name, Blend blend) {
    return Resources::Cached<Material>("RideMarkers/" + name, [name, blend] {
        Material material("RideMarker" + name, Shader::Unlit, blend);
        material.twoSided = true;
        // Seen through the haze from across the city.
        material.fog = false;
        return material;
    });
}

/// A column of light that rises out of the ring, brightest a little above the roofs of the cars and fading out
/// overhead, so that it marks the spot from afar and hides nothing at street level; additive, so black is clear. A
/// fainter sleeve round a thin core keeps it soft against a bright sky.
std::shared_ptr<Mesh> Beam(Color color) {
    MeshBuilder b;
    constexpr int kBands = 16;
    constexpr float kBrightestMetres = 9;
    for (int band = 0; band < kBands; ++band) {
        const float from = kBeamHeightMetres * band / kBands, to = kBeamHeightMetres * (band + 1) / kBands;
        const float middle = (from + to) / 2;
        const float rise = std::min(middle / kBrightestMetres, 1.0f);
        const float left = 1 - std::max(middle - kBrightestMetres, 0.0f) / (kBeamHeightMetres - kBrightestMetres);
        const float fade = rise * rise * left * left;
        b.SetColor(Dim(color, 0.55f * fade));
        b.Cylinder({0, from, 0}, {0, to, 0}, kBeamRadiusMetres * 0.35f, kBeamRadiusMetres * 0.35f, 8, Shading::Flat);
        b.SetColor(Dim(color, 0.2f * fade));
        b.Cylinder({0, from, 0}, {0, to, 0}, kBeamRadiusMetres, kBeamRadiusMetres, 12, Shading::Flat);
    }
    return b.Build();
}

/// A bright rim with a soft fill, flat on the road.
std::shared_ptr<Mesh> Ring(Color color) {
    MeshBuilder b;
    constexpr int kSides = 48;
    constexpr float kRim = 0.35f;
    for (int side = 0; side < kSides; ++side) {
        const float a0 = 2 * std::numbers::pi_v<float> * side / kSides;
        const float a1 = 2 * std::numbers::pi_v<float> * (side + 1) / kSides;
        const auto at = [](float angle, float radius) {
            return Vec3{std::sin(angle) * radius, 0.06f, std::cos(angle) * radius};
        };
        b.SetColor(color);
        b.Quad(at(a0, kRingRadiusMetres - kRim), at(a1, kRingRadiusMetres - kRim), at(a1, kRingRadiusMetres),
               at(a0, kRingRadiusMetres));
        // Dashes inside point the way to the middle.
        if (side % 4 == 0) {
            b.SetColor(Dim(color, 0.55f));
            b.Quad(at(a0, kRingRadiusMetres - 1.3f), at(a1, kRingRadiusMetres - 1.3f), at(a1, kRingRadiusMetres - 0.7f),
                   at(a0, kRingRadiusMetres - 0.7f));
        }
        b.SetColor(Dim(color, 0.16f));
        b.Triangle({0, 0.05f, 0}, at(a1, kRingRadiusMetres - kRim), at(a0, kRingRadiusMetres - kRim));
    }
    return b.Build();
}

/// A pin head over the spot: a diamond for a client, a chequered flag for the destination.
std::shared_ptr<Mesh> Sign(ParkingSpots kind, Color color) {
    MeshBuilder b;
    if (kind == ParkingSpots::DestinationPoint) {
        b.SetColor(color).Cylinder({0, -2.2f, 0}, {0, 1.6f, 0}, 0.07f, 0.07f, 6);
        constexpr int kCells = 4;
        constexpr float kCell = 0.45f;
        for (int row = 0; row < kCells - 1; ++row)
            for (int column = 0; column < kCells; ++column) {
                b.SetColor((row + column) % 2 == 0 ? Color{1, 1, 1, 1} : Dim(color, 0.35f));
                const float x = 0.07f + column * kCell, y = 1.6f - (row + 1) * kCell;
                b.Quad({x, y, 0}, {x, y + kCell, 0}, {x + kCell, y + kCell, 0}, {x + kCell, y, 0});
            }
        return b.Build();
    }
    // An octahedron, long downwards like a map pin.
    const Vec3 top{0, 1.0f, 0}, bottom{0, -1.6f, 0};
    const Vec3 ring[] = {{0.8f, 0, 0}, {0, 0, 0.8f}, {-0.8f, 0, 0}, {0, 0, -0.8f}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = ring[i], c = ring[(i + 1) % 4];
        b.SetColor(i % 2 == 0 ? color : Dim(color, 0.7f)).Triangle(top, c, a);
        b.SetColor(i % 2 == 0 ? Dim(color, 0.6f) : Dim(color, 0.45f)).Triangle(bottom, a, c);
    }
    if (kind == ParkingSpots::PickupPoint_Urgent) {
        // Two marks of haste round the pin.
        b.SetColor(Color{1, 1, 1, 1});
        b.Box({0, 2.0f, 0}, {0.22f, 0.7f, 0.22f});
        b.Box({0, 1.35f, 0}, {0.22f, 0.22f, 0.22f});
    } else if (kind == ParkingSpots::PickupPoint_VIP) {
        // A little crown above.
        b.SetColor(Color::Hex(0xFFD54A));
        for (int i = 0; i < 3; ++i)
            b.Cylinder({(i - 1) * 0.35f, 1.25f, 0}, {(i - 1) * 0.35f, 1.75f + (i == 1 ? 0.2f : 0), 0}, 0.12f, 0.02f, 4,
                       Shading::Flat);
        b.Box({0, 1.25f, 0}, {1.0f, 0.18f, 0.25f});
    }
    return b.Build();
}

std::shared_ptr<const AnimatorController> SignMotion() {
    return Resources::Cached<const AnimatorController>("RideMarkers/SignMotion", [] {
        return AnimatorController{
            {{.name = "Turn", .length = kSignTurnSeconds, .loop = true, .sample = [](AnimationSample& sample) {
                  const float turn = 360 * sample.progress;
                  const float bob = std::sin(2 * std::numbers::pi_v<float> * sample.progress);
                  GameObject& sign = sample.animator.Owner();
                  sign.SetLocalEulerAngles({0, turn, 0});
                  sign.SetLocalPosition({0, kSignHeightMetres + kSignBobMetres * bob, 0});
              }}}};
    });
}

void BuildMarker(GameObject& root, const MarkerLook& look) {
    const std::string name = EnumName(look.kind);
    root.SetLayer(GameLayers::carTrigger);
    root.AddComponent<SphereCollider>(kTriggerRadiusMetres).SetTrigger(true);
    DestinationPoint& marker = look.kind == ParkingSpots::DestinationPoint ? root.AddComponent<DestinationPoint>()
                                                                           : root.AddComponent<PickupPoint>();

    const auto beam = Resources::Cached<Mesh>("RideMarkers/Beam" + name, [&] { return *Beam(look.color); });
    const auto ring = Resources::Cached<Mesh>("RideMarkers/Ring" + name, [&] { return *Ring(look.color); });
    const auto sign = Resources::Cached<Mesh>("RideMarkers/Sign" + name, [&] { return *Sign(look.kind, look.color); });

    GameObject& column = root.CreateChild("Beam");
    column.SetLayer(GameLayers::defaultLayer);
    auto& beamRenderer = column.AddComponent<MeshRenderer>(beam, Glow("Beam", Blend::Additive));
    beamRenderer.castShadows = beamRenderer.receiveShadows = false;

    GameObject& floor = root.CreateChild("Ring");
    floor.SetLayer(GameLayers::defaultLayer);
    auto& ringRenderer = floor.AddComponent<MeshRenderer>(ring, Glow("Ring", Blend::Additive));
    ringRenderer.castShadows = ringRenderer.receiveShadows = false;

    GameObject& flag = root.CreateChild("Flag", kUp * kSignHeightMetres);
    flag.SetLocalScale(Vec3{kSignScale});
    flag.SetLayer(GameLayers::defaultLayer);
    auto& signRenderer = flag.AddComponent<MeshRenderer>(sign, Glow("Sign", Blend::Opaque));
    signRenderer.castShadows = signRenderer.receiveShadows = false;
    flag.AddComponent<Animator>(SignMotion());
    marker.flagObject = flag;
}

} // namespace

void RegisterRideMarkers() {
    for (const MarkerLook& look : kLooks)
        RegisterTemplate(std::string(ActiveZoneManager::kFolder) + "/" + EnumName(look.kind),
                         [&look](GameObject& root) { BuildMarker(root, look); });
}

} // namespace fc::content
