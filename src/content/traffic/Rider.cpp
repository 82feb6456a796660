#include "content/traffic/Rider.h"

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"
#include "game/traffic/VehicleDriverIKController.h"

namespace fc::content::traffic {
namespace {

/// One outfit: skin, top, trousers, shoes and helmet.
struct Outfit {
    std::uint32_t skin, top, legs, shoes, helmet;
    /// Wider for a heavier build.
    float girth;
};

constexpr Outfit kOutfits[] = {
    {0xE0B48F, 0x2B3A55, 0x2A2A2E, 0x1E1E20, 0xD8262B, 1.0f},
    {0x8D5A3B, 0xC9A227, 0x3C4A63, 0xEDEDED, 0x1B1C1F, 1.1f},
    {0xF1C9A5, 0x9B2335, 0x5B4A3A, 0x2F2F2F, 0xF2F2F0, 0.95f},
    {0x5E3A24, 0x3E7D3A, 0x22252A, 0x6B4A2F, 0x2A6BFF, 1.05f},
    {0xC68E64, 0x6D6F73, 0x1D2A44, 0x151515, 0xF0C419, 1.15f},
    {0xE8BE9A, 0xE8E6DC, 0x2D3A2E, 0x3A2A20, 0x3A3F45, 0.9f},
};

/// Rider space: the seat point at the origin, z forward. These are the joints of the bind pose, which is seated
/// with the hands forward and the feet below the knees.
constexpr Vec3 kChest{0, 0.46f, -0.02f}, kNeck{0, 0.62f, -0.01f};
constexpr float kShoulderX = 0.19f, kHipX = 0.1f;
constexpr Vec3 kElbow{0.24f, 0.3f, 0.2f}, kHand{0.24f, 0.36f, 0.5f};
constexpr Vec3 kKnee{0.14f, 0.02f, 0.42f}, kAnkle{0.14f, -0.4f, 0.38f};

std::shared_ptr<Material> RiderMaterial() {
    return Resources::Cached<Material>("Rider", [] { return Material("Rider"); });
}

void BuildRider(GameObject& root, const Outfit& outfit, RiderKit kit) {
    root.SetLayer(GameLayers::peopleLayer);
    MeshBuilder mesh;
    mesh.SetPaint(0).SetGloss(0.08f);
    std::vector<GameObject*> bones{&root};
    const auto bone = [&](GameObject& object) {
        bones.push_back(&object);
        mesh.SetBone(static_cast<int>(bones.size() - 1));
        return &object;
    };
    const float girth = outfit.girth;

    // Pelvis and torso.
    mesh.SetColor(Color::Hex(outfit.legs)).Ellipsoid({0, 0.06f, -0.02f}, {0.17f * girth, 0.11f, 0.13f * girth}, 8);
    GameObject& chest = root.CreateChild("Chest", kChest);
    bone(chest);
    mesh.SetColor(Color::Hex(outfit.top))
        .Cylinder(Vec3{0, 0.1f, 0}, kChest + Vec3{0, 0.12f, 0}, 0.15f * girth, 0.18f * girth, 8);
    GameObject& neck = chest.CreateChild("Neck", kNeck - kChest);
    bone(neck);
    mesh.SetColor(Color::Hex(outfit.skin)).Sphere(kNeck + Vec3{0, 0.13f, 0.01f}, 0.1f, 8);
    if (kit == RiderKit::Helmet) {
        mesh.SetColor(Color::Hex(outfit.helmet)).SetGloss(0.8f).Sphere(kNeck + Vec3{0, 0.16f, 0}, 0.135f, 8);
        mesh.SetColor(Color::Hex(0x15181C)).SetGloss(1).Box(kNeck + Vec3{0, 0.15f, 0.1f}, {0.17f, 0.07f, 0.06f});
    } else {
        mesh.SetColor(Color::Hex(outfit.helmet))
            .SetGloss(0.5f)
            .Ellipsoid(kNeck + Vec3{0, 0.2f, -0.01f}, {0.12f, 0.07f, 0.14f}, 8);
    }
    mesh.SetGloss(0.08f);

    VehicleDriverIKController& ik = root.AddComponent<VehicleDriverIKController>();
    ik.hips = root;
    ik.neck = neck;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror{side, 1, 1};
        const Vec3 shoulderAt = kChest + Vec3{side * kShoulderX, 0.1f, 0};
        GameObject& shoulder = chest.CreateChild(side < 0 ? "ShoulderLeft" : "ShoulderRight", shoulderAt - kChest);
        GameObject& elbow = shoulder.CreateChild("Elbow", kElbow * mirror - shoulderAt);
        GameObject& hand = elbow.CreateChild("Hand", kHand * mirror - kElbow * mirror);
        mesh.SetColor(Color::Hex(outfit.top));
        bone(shoulder);
        mesh.Cylinder(shoulderAt, kElbow * mirror, 0.055f * girth, 0.048f, 6);
        bone(elbow);
        mesh.Cylinder(kElbow * mirror, kHand * mirror, 0.046f, 0.04f, 6);
        bone(hand);
        mesh.SetColor(Color::Hex(outfit.skin)).Sphere(kHand * mirror, 0.045f, 6);

        const Vec3 hipAt{side * kHipX, 0.05f, 0};
        GameObject& hip = root.CreateChild(side < 0 ? "HipLeft" : "HipRight", hipAt);
        GameObject& knee = hip.CreateChild("Knee", kKnee * mirror - hipAt);
        GameObject& ankle = knee.CreateChild("Ankle", kAnkle * mirror - kKnee * mirror);
        mesh.SetColor(Color::Hex(outfit.legs));
        bone(hip);
        mesh.Cylinder(hipAt, kKnee * mirror, 0.08f * girth, 0.065f, 6);
        bone(knee);
        mesh.Cylinder(kKnee * mirror, kAnkle * mirror, 0.06f, 0.05f, 6);
        bone(ankle);
        mesh.SetColor(Color::Hex(outfit.shoes)).Box(kAnkle * mirror + Vec3{0, -0.03f, 0.06f}, {0.09f, 0.07f, 0.22f});

        VehicleDriverIKController::Limb& arm = side < 0 ? ik.leftArm : ik.rightArm;
        arm = {shoulder, elbow, hand, Vec3{side * 0.6f, -1, -0.4f}};
        VehicleDriverIKController::Limb& leg = side < 0 ? ik.leftLeg : ik.rightLeg;
        leg = {hip, knee, ankle, Vec3{side * 0.2f, 0.2f, 1}};
    }

    auto& skin = root.CreateChild("Skin").AddComponent<SkinnedMeshRenderer>(mesh.Build(), RiderMaterial());
    skin.Bind(bones);
}

} // namespace

std::vector<Template> Riders(RiderKit kit) {
    std::vector<Template> riders;
    for (const Outfit& outfit : kOutfits)
        riders.push_back({"Rider", [&outfit, kit](GameObject& root) { BuildRider(root, outfit, kit); }});
    return riders;
}

} // namespace fc::content::traffic
