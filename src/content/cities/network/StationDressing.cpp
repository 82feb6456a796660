#include "content/cities/network/StationDressing.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/city/stations/CarWash.h"
#include "game/core/GameLayers.h"

// In the station's own space: z runs with the street's traffic through the bay, x points into the site, and the
// bay's middle is the origin.
namespace fc::content::network {
namespace {

struct Dressing {
    const char* name;
    Color color;
    /// Lamps under the roof over the bay: x into the site, y up, z along.
    std::vector<Vec3> lamps;
};

const Dressing& DressingOf(StationKind kind) {
    static const Dressing kGas{"Gas", Color::Hex(0xFF9F43), {{0, 5.0f, -9}, {0, 5.0f, 0}, {0, 5.0f, 9}}};
    static const Dressing kService{"Service", Color::Hex(0x5BE08A), {{6.0f, 6.2f, -8}, {6.0f, 6.2f, 8}}};
    static const Dressing kWash{"Wash", Color::Hex(0x52B4FF), {{0, 4.2f, -4.6f}, {0, 4.2f, 4.6f}}};
    switch (kind) {
        case StationKind::Gas: return kGas;
        case StationKind::Service: return kService;
        case StationKind::Wash: break;
    }
    return kWash;
}

constexpr float kBayHalfWidthMetres = 1.6f;
constexpr float kBayHalfLengthMetres = 3.2f;
constexpr float kLineMetres = 0.32f;
constexpr float kAboveGroundMetres = 0.04f;
constexpr int kFoamParticles = 420;
constexpr Color kLampLight = Color::Hex(0xFFF1D6);
constexpr float kPoolRadiusMetres = 11;

/// The outline of a parking box with chevrons down its middle, pointing the way through.
Mesh BayMesh(Color color) {
    MeshBuilder b;
    const auto strip = [&](Vec2 from, Vec2 to, float width, Color shade) {
        const Vec2 along = Normalized(to - from);
        const Vec2 side = Vec2{along.y, -along.x} * (width / 2);
        const auto at = [](Vec2 p) { return Vec3{p.x, kAboveGroundMetres, p.y}; };
        b.SetColor(shade).Quad(at(from + side), at(from - side), at(to - side), at(to + side));
    };
    const float w = kBayHalfWidthMetres, l = kBayHalfLengthMetres;
    const Vec2 corners[] = {{-w, -l}, {w, -l}, {w, l}, {-w, l}};
    for (int i = 0; i < 4; ++i)
        strip(corners[i], corners[(i + 1) % 4], kLineMetres, color);
    for (const float at : {-1.6f, 0.0f, 1.6f})
        for (const float side : {-1.0f, 1.0f})
            strip({0, at + 0.55f}, {side * 0.8f, at - 0.35f}, kLineMetres * 0.8f, color.WithAlpha(0.7f));
    // A faint wash of colour over the whole box.
    b.SetColor(color.WithAlpha(0.16f))
        .Quad({-w, kAboveGroundMetres * 0.5f, -l}, {w, kAboveGroundMetres * 0.5f, -l},
              {w, kAboveGroundMetres * 0.5f, l}, {-w, kAboveGroundMetres * 0.5f, l});
    return *b.Build();
}

std::shared_ptr<Material> BayMaterial() {
    return Resources::Cached<Material>("Stations/BayGlow", [] {
        // Painted, so that it reads on a sunlit apron; unlit, so that it glows at night.
        Material material("StationBay", Shader::Unlit, Blend::Alpha);
        material.twoSided = true;
        return material;
    });
}

void AddBaySign(ServiceStation& station, const Dressing& look) {
    GameObject& sign = station.Owner().CreateChild("ParkingSign");
    sign.SetLayer(GameLayers::defaultLayer);
    const auto mesh =
        Resources::Cached<Mesh>(std::string("Stations/Bay") + look.name, [&] { return BayMesh(look.color); });
    auto& renderer = sign.AddComponent<MeshRenderer>(mesh, BayMaterial());
    renderer.castShadows = renderer.receiveShadows = false;
    station.parkingSign = sign;
}

void AddLamps(ServiceStation& station, const Dressing& look) {
    GameObject& lamps = station.Owner().CreateChild("Lights");
    auto& halo = lamps.AddComponent<Halo>();
    for (const Vec3& lamp : look.lamps) {
        halo.points.push_back({lamp, Color::Hex(0xFFF1D6, 0.9f), 1.4f, {0, -1, 0}});
        halo.points.push_back({lamp + Vec3{0, -0.05f, 0}, look.color.WithAlpha(0.35f), 3.2f, {0, -1, 0}});
        // The pool that it throws on the forecourt is baked into the night's light map, so it costs nothing.
        Light& pool = lamps.CreateChild("BakedLight", lamp).AddComponent<Light>(LightType::Point, kLampLight, 1.3f);
        pool.range = kPoolRadiusMetres;
        pool.SetEnabled(false);
    }
    lamps.SetActive(false);
    station.lightObj = lamps;
}

/// Suds that rise round the car and drift down again; the wash raises and lowers their number.
void AddFoam(CarWash& wash) {
    GameObject& holder = wash.Owner().CreateChild("Foam");
    auto& foam = holder.AddComponent<ParticleSystem>();
    // Round the car whichever way the bay faces.
    foam.upright = true;
    foam.maxParticles = kFoamParticles;
    foam.emissionRate = 260;
    foam.emitterSize = {4.2f, 1.4f, 4.2f};
    foam.emitterOffset = {0, 0.9f, 0};
    foam.direction = {0, 1, 0};
    foam.spreadDegrees = 70;
    foam.lifetime = {1.6f, 2.8f};
    foam.speed = {0.2f, 0.7f};
    foam.size = {0.45f, 0.9f};
    foam.growth = 1.7f;
    foam.gravity = 0.02f;
    foam.drag = 1.5f;
    foam.spinDegrees = {-40, 40};
    foam.shape = ParticleShape::Puff;
    foam.startColor = Color::Hex(0xFFFFFF, 0.95f);
    foam.endColor = Color::Hex(0xF4F8FF, 0);
    foam.palette = {Color::Hex(0xFFFFFF), Color::Hex(0xDDF1FF), Color::Hex(0xFFE3F3), Color::Hex(0xE8FFF4)};
    wash.washParticles = foam;
}

} // namespace

void DressStation(ServiceStation& station, StationKind kind) {
    const Dressing& look = DressingOf(kind);
    AddBaySign(station, look);
    AddLamps(station, look);
    if (kind == StationKind::Wash)
        AddFoam(station.Owner().Require<CarWash>());
}

} // namespace fc::content::network
