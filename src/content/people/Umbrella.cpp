/*
 * Builds an umbrella that is modelled in the space of the chest it hangs from, so the object
 * itself needs no offset. It starts inactive, with a kinematic body, no gravity and a disabled
 * collider, so it follows its parent until other code changes these. Meshes are cached for each
 * height of canopy, and one canopy material serves them all.
 */
#include "content/people/Umbrella.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"

namespace fc::content::people {
namespace {

constexpr float kCanopyRadius = 0.52f, kCanopyRise = 0.2f, kUmbrellaKilograms = 0.5f;
constexpr int kPanels = 8;
constexpr std::uint32_t kAtlas[] = {0xC8323C, 0x1F3F73, 0xF0C23A, 0x1E1E22, 0x3E8C5A, 0xE7E2D6, 0x7A3C8C, 0x2FA3B5};

/// In the chest's space: the grip ahead and to the left, at about chest height, and the canopy over the head.
constexpr Vec3 kGrip{-0.2f, 0.05f, 0.3f};
// Only x and z count here; CanopyMesh adds the height.
constexpr Vec3 kOverHead{-0.04f, 0, 0.06f};

// Submesh 0 is the canopy and submesh 1 the shaft and handle. BuildUmbrella lists its materials in
// the same order.
std::shared_ptr<Mesh> CanopyMesh(float top) {
    MeshBuilder mesh;
    mesh.SetColor(Color::Hex(0xFFFFFF)).SetGloss(0.25f);
    const Vec3 centre = kOverHead + Vec3{0, top, 0};
    const Vec3 peak = centre + Vec3{0, kCanopyRise, 0};
    // Panels that sag a little between their ribs.
    for (int i = 0; i < kPanels; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / kPanels, a1 = kTwoPi * static_cast<float>(i + 1) / kPanels;
        const Vec3 e0 = centre + Vec3{std::cos(a0), 0, std::sin(a0)} * kCanopyRadius;
        const Vec3 e1 = centre + Vec3{std::cos(a1), 0, std::sin(a1)} * kCanopyRadius;
        // The same triangle in both windings gives the canopy one face above and one below.
        mesh.Triangle(peak, e1, e0);
        mesh.Triangle(peak, e0, e1);
    }
    mesh.SetSubmesh(1).SetColor(Color::Hex(0x2A2522)).SetGloss(0.6f);
    // The shaft leans in from the hand to the middle of the canopy.
    const Vec3 along = Normalized(peak - kGrip);
    // The shaft runs a little past the grip and pokes out above the peak. The thicker cylinder
    // after it is the handle round the grip.
    mesh.Cylinder(kGrip - along * 0.06f, peak + along * 0.05f, 0.011f, 0.009f, 5);
    mesh.Cylinder(kGrip - along * 0.1f, kGrip + along * 0.02f, 0.018f, 0.018f, 5);
    return mesh.Build();
}

} // namespace

std::vector<Color> UmbrellaAtlas() {
    std::vector<Color> colors;
    for (const std::uint32_t hex : kAtlas)
        colors.push_back(Color::Hex(hex));
    return colors;
}

GameObject& BuildUmbrella(GameObject& parent, float height) {
    // A height of 1.75 puts the rim 0.735 above the chest's origin, and the peak kCanopyRise
    // higher, at 0.935.
    const float top = 0.42f * height;
    GameObject& umbrella = parent.CreateChild("Umbrella");
    umbrella.SetLayer(GameLayers::peopleLayer);
    // `top` is part of the key because it is built into the vertices; without it, people of all
    // heights would share the first mesh made.
    auto mesh = Resources::Cached<Mesh>("PeopleUmbrella/" + std::to_string(top), [top] { return CanopyMesh(top); });
    auto canopy = Resources::Cached<Material>("Umbrella_HelmetColor", [] {
        Material material("Umbrella_HelmetColor");
        material.twoSided = true;
        return material;
    });
    umbrella.AddComponent<MeshRenderer>(mesh, std::vector<std::shared_ptr<Material>>{canopy, Material::Default()});
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh->vertices)
        points.push_back(vertex.position);
    // Disabled while carried, so that the canopy does not push against whoever holds it or passes
    // by.
    umbrella.AddComponent<MeshCollider>(std::make_shared<CollisionMesh>(std::move(points)), true).SetEnabled(false);
    Rigidbody& body = umbrella.AddComponent<Rigidbody>(kUmbrellaKilograms);
    body.SetUseGravity(false);
    body.SetKinematic(true);
    // This has to stay the first child, which is how the header tells callers to find the grip;
    // add further children after it.
    umbrella.CreateChild("Grip", kGrip);
    umbrella.SetActive(false);
    return umbrella;
}

} // namespace fc::content::people
