#include "content/garage/GarageScene.h"

#include "content/garage/GarageCameras.h"
#include "content/screens/kit/Frames.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/GlowEffect.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/Sky.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/catalogue/WheelName.h"
#include "game/garage/GarageManager.h"

#include <numbers>

namespace fc::content {
namespace {

// The room, in metres. The car stands at the origin, nose to +z.
constexpr float kTurntableRadius = 3.4f;
constexpr float kTurntableHeight = 0.09f;
constexpr float kFloorRadius = 40;
constexpr float kWallRadius = 16;
constexpr float kWallHeight = 9;
constexpr int kWallStrips = 14;
constexpr int kSegments = 56;

constexpr Color kFloor = Color::Hex(0x14171F);
constexpr Color kWall = Color::Hex(0x1A1F2B);
constexpr Color kDeck = Color::Hex(0x2B303B);
constexpr Color kTaxiYellow = Color::Hex(0xFFC61A);
constexpr Color kLamp = Color::Hex(0xFFF4E0);

/// The showroom as glossy things see it: a dark room with long soft boxes overhead and a warm band along the walls.
Color ReflectionTowards(Vec3 direction) {
    const Vec3 d = glm::normalize(direction);
    const float up = d.y;
    Color room = Lerp(Color::Hex(0x07080C), Color::Hex(0x252A36), Clamp01(up * 0.5f + 0.5f));
    // Three soft boxes across the ceiling, running along the car.
    if (up > 0.55f) {
        const float across = d.x / up;
        for (const float box : {-0.7f, 0.f, 0.7f})
            if (std::abs(across - box) < 0.16f && std::abs(d.z / up) < 1.4f)
                room = Lerp(room, kLamp, 0.95f);
    }
    // The lit strips of the walls, at eye height.
    const float angle = std::atan2(d.z, d.x) * kWallStrips / (2 * std::numbers::pi_v<float>);
    if (std::abs(up - 0.08f) < 0.22f && std::abs(angle - std::round(angle)) < 0.05f)
        room = Lerp(room, kLamp, 0.7f);
    // The yellow edge of the turntable, low down.
    if (std::abs(up + 0.05f) < 0.02f)
        room = Lerp(room, kTaxiYellow, 0.5f);
    return room;
}

std::shared_ptr<Material> Lit(std::string name, float reflection) {
    auto material = std::make_shared<Material>(std::move(name));
    material->SetFloat(property::kReflectionStrength, reflection);
    return material;
}

void AddAtmosphere(GameObject& room) {
    auto& environment = room.AddComponent<Environment>();
    Sky dark;
    dark.zenith = Color::Hex(0x0A0C12);
    dark.horizon = Color::Hex(0x1A1E29);
    dark.ground = Color::Hex(0x0B0C10);
    dark.sunSizeDegrees = 0;
    dark.cloudCover = 0;
    dark.sunGlow = kBlack;
    environment.skybox = dark.ToMaterial("ShowroomSky");
    environment.ambientSky = Color::Hex(0x8E9AB5);
    environment.ambientGround = Color::Hex(0x3A3A40);
    environment.fog = false;
    environment.exposure = 1.05f;
    environment.reflection = std::make_shared<CubeMap>(64, ReflectionTowards);
}

void AddLights(GameObject& room) {
    GameObject& key = room.CreateChild("KeyLight", {}, Euler(62, -28, 0));
    Light& sun = key.AddComponent<Light>(LightType::Directional, Color::Hex(0xFFF3E6), 1.05f);
    sun.shadows = LightShadows::Soft;

    struct Lamp {
        Vec3 position;
        Color color;
        float intensity, range;
    };
    // A cool fill from the front, a warm rim from behind, and the taxi-yellow glow of the turntable.
    constexpr Lamp kLamps[] = {{{5, 4, 6}, Color::Hex(0xC8D8FF), 1.4f, 16},
                               {{-4, 3.5f, -6}, Color::Hex(0xFFD6A8), 1.6f, 16},
                               {{0, 0.6f, 0}, kTaxiYellow, 0.5f, 6}};
    for (const Lamp& lamp : kLamps) {
        Light& light =
            room.CreateChild("Lamp", lamp.position).AddComponent<Light>(LightType::Point, lamp.color, lamp.intensity);
        light.range = lamp.range;
    }
}

/// The floor, and the mirror in it and in the turntable's deck.
void AddFloor(GameObject& room, GameObject& highQuality, GameObject& deck) {
    MeshBuilder floor;
    floor.SetColor(kFloor).SetGloss(0.7f).Disc({0, 0, 0}, kUp, kFloorRadius, 48);
    auto material = std::make_shared<Material>("ShowroomFloor", Shader::WetRoad);
    GameObject& ground = room.CreateChild("Floor");
    ground.AddComponent<MeshRenderer>(floor.Build(), material).castShadows = false;

    // The mirror, only for the finer presets.
    GameObject& mirror = highQuality.CreateChild("FloorReflection", {0, kTurntableHeight, 0});
    auto& reflection = mirror.AddComponent<PlanarReflection>();
    reflection.farClip = 40;
    reflection.resolution = 0.6f;
    // Polished, not wet: no ripples.
    for (GameObject* polished : {&ground, &deck}) {
        auto& caster = polished->AddComponent<PlanarReflectionCaster>();
        caster.source = reflection;
        caster.materials = {{.castReflection = true, .blur = 0}};
    }
}

/// Returns its deck, which is polished to a mirror.
GameObject& AddTurntable(GameObject& room) {
    MeshBuilder side;
    side.SetColor(kDeck).SetGloss(0.5f);
    side.Lathe({{kTurntableRadius, 0}, {kTurntableRadius, kTurntableHeight}}, 64, Shading::Flat);
    // Brushed rings on the deck, and a lit edge that reads as the game's own yellow.
    side.SetColor(Color::Hex(0x363C49)).SetGloss(0.6f);
    for (const float ring : {1.2f, 2.2f})
        side.Torus({0, kTurntableHeight, 0}, ring, 0.012f, 64, 4);
    side.SetColor(kTaxiYellow).SetEmission(1).SetGloss(0);
    side.Torus({0, kTurntableHeight * 0.55f, 0}, kTurntableRadius + 0.015f, 0.03f, 96, 6);
    GameObject& turntable = room.CreateChild("Turntable");
    turntable.AddComponent<MeshRenderer>(side.Build(), Lit("Turntable", 0.3f)).castShadows = false;

    MeshBuilder top;
    top.SetColor(kDeck).SetGloss(0.6f).Disc({0, kTurntableHeight, 0}, kUp, kTurntableRadius, 64);
    GameObject& deck = turntable.CreateChild("Deck");
    deck.AddComponent<MeshRenderer>(top.Build(), std::make_shared<Material>("TurntableDeck", Shader::WetRoad))
        .castShadows = false;
    return deck;
}

void AddWalls(GameObject& room, GameObject& lowQuality) {
    // A round wall with upright light strips, far enough out to stay soft behind the car.
    MeshBuilder wall;
    wall.SetColor(kWall).SetGloss(0.1f);
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / kSegments;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / kSegments;
        const Vec3 p0{std::cos(a0) * kWallRadius, 0, std::sin(a0) * kWallRadius};
        const Vec3 p1{std::cos(a1) * kWallRadius, 0, std::sin(a1) * kWallRadius};
        wall.Quad(p0, p0 + kUp * kWallHeight, p1 + kUp * kWallHeight, p1);
    }
    MeshBuilder strips;
    strips.SetColor(kLamp).SetEmission(1);
    for (int i = 0; i < kWallStrips; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * (i + 0.5f) / kWallStrips;
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        const Vec3 along{-out.z, 0, out.x};
        const Vec3 base = out * (kWallRadius - 0.05f);
        strips.Quad(base - along * 0.3f + kUp * 1.4f, base - along * 0.3f + kUp * 4.6f,
                    base + along * 0.3f + kUp * 4.6f, base + along * 0.3f + kUp * 1.4f);
    }
    // A lit skirting that draws the line between floor and wall.
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / kSegments;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / kSegments;
        const Vec3 p0 = Vec3{std::cos(a0), 0, std::sin(a0)} * (kWallRadius - 0.05f);
        const Vec3 p1 = Vec3{std::cos(a1), 0, std::sin(a1)} * (kWallRadius - 0.05f);
        strips.Quad(p0 + kUp * 0.3f, p0 + kUp * 0.38f, p1 + kUp * 0.38f, p1 + kUp * 0.3f);
    }
    // Soft boxes overhead, which the paint mirrors.
    for (const float x : {-2.6f, 0.f, 2.6f})
        strips.Quad({x - 0.45f, 7, -4}, {x + 0.45f, 7, -4}, {x + 0.45f, 7, 4}, {x - 0.45f, 7, 4});
    auto walls = Lit("Walls", 0);
    walls->twoSided = true;
    room.CreateChild("Walls").AddComponent<MeshRenderer>(wall.Build(), walls).castShadows = false;
    auto lamps = Lit("LightStrips", 0);
    lamps->twoSided = true;
    room.CreateChild("LightStrips").AddComponent<MeshRenderer>(strips.Build(), lamps).castShadows = false;

    // On the cheapest preset the strips glow without lighting anything: a faint floor wash stands in for the mirror.
    MeshBuilder wash;
    wash.SetColor(Color::Hex(0x2A2F3C)).SetGloss(0.2f).Disc({0, 0.005f, 0}, kUp, kTurntableRadius + 1.8f, 48);
    lowQuality.CreateChild("FloorWash").AddComponent<MeshRenderer>(wash.Build(), Lit("FloorWash", 0)).castShadows =
        false;
}

void BuildCameraRig(GameObject& room, GarageManager& garage) {
    GameObject& pivot = room.CreateChild("LookAtPoint", {0, 0.6f, 0});
    GameObject& arm = room.CreateChild("CameraArm");
    GameObject& rotate = arm.CreateChild("RotateAround", {0, 2, 7});
    GameObject& zoom = rotate.CreateChild("GarageCamera");
    auto& camera = zoom.AddComponent<Camera>();
    camera.fieldOfView = 35;
    camera.nearClip = 0.2f;
    camera.farClip = 80;
    camera.finestEdges = true;
    auto& glow = zoom.AddComponent<GlowEffect>();
    glow.threshold = 0.9f;
    glow.intensity = 0.35f;

    garage.lookAtPointTransform = pivot;
    garage.rotateAroundTransform = rotate;
    garage.zoomTransform = zoom;
    garage.cameraObject = zoom;
}

/// What the first run measures its frame rate with: a display of rims beside the turntable, each drawn as in a drive.
void BuildRimDisplay(GameObject& root) {
    constexpr WheelName kRims[] = {WheelName::Agera,    WheelName::AudiA5, WheelName::Rotiform,
                                   WheelName::VossenHC, WheelName::VPS,    WheelName::UltimaGTR};
    MeshBuilder plinth;
    plinth.SetColor(kDeck).SetGloss(0.4f).BevelledBox({0, 0.1f, 0}, {4.2f, 0.2f, 0.8f}, 0.04f);
    root.AddComponent<MeshRenderer>(plinth.Build(), Lit("RimPlinth", 0.2f));
    for (int i = 0; i < std::ssize(kRims); ++i) {
        GameObject* rim = Instantiate("CarWheels/" + EnumName(kRims[i]), &root);
        if (rim != nullptr)
            rim->SetLocalPosition({-1.75f + i * 0.7f, 0.55f, 0});
    }
}

void BuildGarageScene() {
    kit::AddCanvases();
    GameObject& room = GameObject::Create("Showroom");
    AddAtmosphere(room);
    AddLights(room);

    GameObject& lowQuality = room.CreateChild("LowQualityObjects");
    GameObject& highQuality = room.CreateChild("HighQualityObjects");
    AddFloor(room, highQuality, AddTurntable(room));
    AddWalls(room, lowQuality);

    GameObject& holder = room.CreateChild("CarHolder", {0, kTurntableHeight, 0});
    auto& garage = room.AddComponent<GarageManager>();
    garage.carHolder = holder;
    garage.lowQualityObjects = lowQuality;
    garage.highQualityObjects = highQuality;
    BuildCameraRig(room, garage);
}

} // namespace

void RegisterGarageScene() {
    RegisterGarageCameras();
    Scenes::Register("Garage", BuildGarageScene);
    RegisterTemplate("PerformanceTest/ObjectsForPerformanceTest", BuildRimDisplay);
}

} // namespace fc::content
