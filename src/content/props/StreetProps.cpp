/*
 * Builds the knock-over street furniture and spreads it over a city plan. RegisterStreetProps
 * makes one template for each row of kKinds, and PlaceStreetProps instantiates them by the same
 * names, so registering has to come first. BuildProp puts body, collider, wake trigger and meshes
 * together and hands the loose part and the debris to the DynamicObject. The random choices are
 * seeded from the plan, so the same plan gets the same props.
 */
#include "content/props/StreetProps.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/plan/PlanGeometry.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/city/props/DynamicObject.h"

namespace fc::content {
namespace {

/// Small things are not drawn from afar.
constexpr float kDrawMetres = 110;
/// The trigger that wakes a prop reaches this far beyond its body, so that it wakes before the car touches it.
constexpr float kWakeMarginMetres = 0.7f;
/// A prop stands this far along the pavement from a furniture spot; the side with more room is taken.
constexpr float kBesideSpotMetres = 3.2f;
// Measured between centres. It is less than kBesideSpotMetres, so a furniture spot never blocks
// the prop beside itself.
constexpr float kClearOfOthersMetres = 2.2f;
/// One furniture spot in so many gets a prop beside it.
constexpr int kSpotsPerProp = 3;

constexpr Color kPostGreen = Color::Hex(0x2E4A3C), kIron = Color::Hex(0x2B2D31), kGlass = Color::Hex(0xFFF1C8);
constexpr Color kBinGreen = Color::Hex(0x3F7A46), kBinLid = Color::Hex(0x2C5A33), kRubber = Color::Hex(0x1E1E1E);
constexpr Color kBooth = Color::Hex(0x3D86C6), kBoothRoof = Color::Hex(0xE8ECEF), kBoothDoor = Color::Hex(0x2F6EA6);
constexpr Color kStripeRed = Color::Hex(0xD23A2A), kStripeWhite = Color::Hex(0xF2F2F0);

// One row describes one prop. The name links its template to its placing, and the type selects its
// shapes in BuildProp.
struct PropKind {
    DynamycObjectType type;
    std::string_view name;
    float massKg;
    float knockOverKmh;
    Vec3 bodySize; ///< The collider, standing on the ground.
    float weight;  ///< How often it is chosen.
};

// The weights add up to 1, as PickKind expects: 0.35 + 0.33 + 0.24 + 0.08. A new row has to take
// its share from the others, or the rows at the end are chosen less often than their weight says.
constexpr PropKind kKinds[] = {
    {DynamycObjectType::LampPost, "LampPost", 90, 24, {0.3f, 3.6f, 0.3f}, 0.35f},
    {DynamycObjectType::TrashContainer, "TrashContainer", 70, 9, {1.3f, 1.3f, 0.9f}, 0.33f},
    {DynamycObjectType::Generic, "Barrier", 18, 4, {1.4f, 1.0f, 0.35f}, 0.24f},
    {DynamycObjectType::Toilet, "Toilet", 160, 12, {1.2f, 2.35f, 1.2f}, 0.08f},
};

// All props share this one material; their colours, gloss and glow are set in the meshes.
std::shared_ptr<Material> PropMaterial() {
    return Resources::Cached<Material>("Materials/StreetProps", [] { return Material("StreetProps"); });
}

// The mesh is cached by `key`, so each drawing needs a key of its own; a second drawing under a
// used key would show the first one's mesh.
MeshRenderer& AddMesh(GameObject& object, std::string_view key, const std::function<void(MeshBuilder&)>& draw) {
    const auto mesh = Resources::Cached<Mesh>("Meshes/StreetProps/" + std::string(key), [&] {
        MeshBuilder builder;
        draw(builder);
        return builder.Build();
    });
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>(mesh, PropMaterial());
    renderer.maxDistance = kDrawMetres;
    return renderer;
}

// The shapes. Each stands on its object's origin with its front, a door or a lid's handle, to +z: the pavement.

void DrawLampPost(MeshBuilder& b) {
    b.SetColor(kPostGreen).SetGloss(0.35f);
    b.Cylinder({0, 0, 0}, {0, 0.35f, 0}, 0.16f, 0.12f, 8);
    b.Cylinder({0, 0.35f, 0}, {0, 3.3f, 0}, 0.06f, 0.045f, 8);
    b.Torus({0, 0.9f, 0}, 0.07f, 0.02f, 8, 4);
    b.Cylinder({0, 3.3f, 0}, {0, 3.4f, 0}, 0.12f, 0.08f, 8);
}

void DrawLampGlobe(MeshBuilder& b) {
    // The globe's lowest point is 3.58 - 0.2 = 3.38, just inside the collar of the post, which
    // ends at 3.4, so no gap shows between them.
    b.SetColor(kGlass).SetGloss(0.8f).SetEmission(0.9f).Sphere({0, 3.58f, 0}, 0.2f, 10);
    // The builder keeps its settings from shape to shape, so the glow has to be put back to 0 or
    // the cap would shine too.
    b.SetColor(kPostGreen).SetEmission(0).SetGloss(0.35f).Cylinder({0, 3.76f, 0}, {0, 3.84f, 0}, 0.1f, 0.02f, 8);
}

// The body spans 0.18 to 1.18 in height and so rests on the wheels, whose radius of 0.09 at a
// height of 0.09 makes them touch the ground. The lid, from 1.20 to 1.28, is drawn apart because
// it can come off.
void DrawTrashContainer(MeshBuilder& b) {
    b.SetColor(kBinGreen).SetGloss(0.3f).BevelledBox({0, 0.68f, 0}, {1.24f, 1.0f, 0.84f}, 0.05f);
    b.SetColor(kRubber).SetGloss(0.1f);
    for (const float x : {-0.48f, 0.48f})
        for (const float z : {-0.3f, 0.3f})
            b.Cylinder({x - 0.04f, 0.09f, z}, {x + 0.04f, 0.09f, z}, 0.09f, 0.09f, 8);
    b.SetColor(kIron).Box({0, 0.7f, 0.44f}, {1.1f, 0.05f, 0.04f});
}

void DrawTrashLid(MeshBuilder& b) {
    b.SetColor(kBinLid).SetGloss(0.4f).BevelledBox({0, 1.24f, 0}, {1.3f, 0.08f, 0.9f}, 0.03f);
}

void DrawBarrier(MeshBuilder& b) {
    b.SetColor(kIron).SetGloss(0.2f);
    for (const float x : {-0.6f, 0.6f}) {
        b.Box({x, 0.45f, 0}, {0.05f, 0.9f, 0.05f});
        b.Box({x, 0.03f, 0}, {0.08f, 0.06f, 0.32f});
    }
    // Six boards, each 0.2 wide, with centres from -0.5 to 0.5, fill the span from -0.6 to 0.6
    // without gaps, from post to post.
    for (int stripe = 0; stripe < 6; ++stripe) {
        b.SetColor(stripe % 2 == 0 ? kStripeRed : kStripeWhite).SetGloss(0.5f);
        b.Box({-0.5f + 0.2f * static_cast<float>(stripe), 0.78f, 0}, {0.2f, 0.2f, 0.04f});
    }
}

// Stands on the post at x = 0.6, just above its top at 0.9, and ends at the collider's height of
// 1.0.
void DrawBarrierLamp(MeshBuilder& b) {
    b.SetColor(Color::Hex(0xFFB020))
        .SetEmission(1)
        .SetGloss(0.7f)
        .Cylinder({0.6f, 0.92f, 0}, {0.6f, 1.0f, 0}, 0.06f, 0.06f, 8);
}

void DrawToilet(MeshBuilder& b) {
    b.SetColor(kBooth).SetGloss(0.25f).BevelledBox({0, 1.1f, 0}, {1.16f, 2.1f, 1.16f}, 0.04f);
    b.SetColor(kBoothRoof).SetGloss(0.4f).Cylinder({0, 2.15f, 0}, {0, 2.32f, 0}, 0.68f, 0.42f, 8);
    // The booth's front is at z = 0.58. The door reaches 0.595, and the sign and the lock start
    // there and reach 0.605, so no two of these faces share a plane and flicker.
    b.SetColor(kBoothDoor).Box({0, 1.05f, 0.585f}, {0.8f, 1.9f, 0.02f});
    b.SetColor(kBoothRoof).Box({0, 1.75f, 0.6f}, {0.42f, 0.12f, 0.01f});
    b.SetColor(kStripeRed).Box({0.3f, 1.0f, 0.6f}, {0.06f, 0.12f, 0.01f});
    b.SetColor(kIron).Box({0, 0.05f, 0}, {1.22f, 0.1f, 1.22f});
}

/// A part that the prop loses when it is knocked over.
void AddLoosePart(GameObject& root, DynamicObject& prop, std::string name, std::string_view key,
                  const std::function<void(MeshBuilder&)>& draw) {
    // A child with its own mesh, because it has to vanish while the rest of the prop stays
    // visible.
    GameObject& part = root.CreateChild(std::move(name));
    AddMesh(part, key, draw);
    prop.objectToDisable.emplace_back(part);
}

/// A burst from where the prop stood: water, glass, litter or chips of paint.
void AddDebris(GameObject& root, DynamicObject& prop, Color color, ParticleShape shape, float up, int count,
               float height) {
    GameObject& effect = root.CreateChild("Debris", {0, height, 0}, Euler(-90, 0, 0));
    ParticleSystem& burst = effect.AddComponent<ParticleSystem>();
    burst.loop = false;
    // Nothing flows steadily: the whole count comes in one burst, and maxParticles has to be at
    // least as large to hold it.
    burst.emissionRate = 0;
    burst.burst = count;
    burst.maxParticles = count;
    burst.spreadDegrees = 55;
    // `up` is the highest speed and half of it the lowest: 4 gives 2 to 4.
    burst.speed = {up * 0.5f, up};
    burst.lifetime = {0.8f, 1.6f};
    burst.size = {0.06f, 0.16f};
    burst.gravity = 1;
    burst.drag = 0.4f;
    burst.startColor = color;
    // The same colour with no alpha, so that particles fade out without changing hue.
    burst.endColor = Color{color.r, color.g, color.b, 0};
    burst.shape = shape;
    burst.spinDegrees = {-360, 360};
    prop.particleSystemObject = effect;
}

// The body and its collider are on the root and the wake trigger on a child, so the two boxes can
// have different sizes and only one of them is solid.
void BuildProp(GameObject& root, const PropKind& kind) {
    DynamicObject& prop = root.AddComponent<DynamicObject>();
    prop.type = kind.type;
    prop.speed = kind.knockOverKmh;
    Rigidbody& body = root.AddComponent<Rigidbody>(kind.massKg);
    // Below the middle, so that the prop stands more steadily: a lamp post of 3.6 m has it at 1.44
    // m and not at 1.8 m.
    body.SetCenterOfMass({0, kind.bodySize.y * 0.4f, 0});
    body.angularDrag = 0.5f;
    root.AddComponent<BoxCollider>(kind.bodySize, Vec3{0, kind.bodySize.y / 2, 0});
    GameObject& wake = root.CreateChild("Wake");
    // The size is a full width, so the margin counts twice, once for each side: a lamp post of 0.3
    // m gets a trigger 1.7 m wide. The height stays as it is, since cars come from the side.
    wake.AddComponent<BoxCollider>(kind.bodySize + Vec3{2 * kWakeMarginMetres, 0, 2 * kWakeMarginMetres},
                                   Vec3{0, kind.bodySize.y / 2, 0})
        .SetTrigger(true);

    // A type without a case here would get a collider and a trigger but nothing to see. The toilet
    // has no loose part, only debris.
    switch (kind.type) {
        case DynamycObjectType::LampPost: {
            AddMesh(root, "LampPost", DrawLampPost);
            AddLoosePart(root, prop, "Globe", "LampGlobe", DrawLampGlobe);
            AddDebris(root, prop, kGlass, ParticleShape::Square, 3, 40, 3.5f);
            break;
        }
        case DynamycObjectType::TrashContainer: {
            AddMesh(root, "TrashContainer", DrawTrashContainer);
            AddLoosePart(root, prop, "Lid", "TrashLid", DrawTrashLid);
            AddDebris(root, prop, Color::Hex(0xE4DCC8), ParticleShape::Square, 4, 36, 1.1f);
            break;
        }
        case DynamycObjectType::Generic: {
            AddMesh(root, "Barrier", DrawBarrier);
            AddLoosePart(root, prop, "Lamp", "BarrierLamp", DrawBarrierLamp);
            AddDebris(root, prop, kStripeRed, ParticleShape::Square, 2.5f, 16, 0.7f);
            break;
        }
        case DynamycObjectType::Toilet: {
            AddMesh(root, "Toilet", DrawToilet);
            AddDebris(root, prop, Color::Hex(0x9CC8E8), ParticleShape::Puff, 5, 60, 0.3f);
            break;
        }
    }
}

// Walks the table and takes each weight off the roll. A roll of 0.5 is not below 0.35, leaves
// 0.15, and that is below 0.33, so it picks the TrashContainer.
const PropKind& PickKind(Rng& rng) {
    float roll = rng.Value();
    for (const PropKind& kind : kKinds) {
        if (roll < kind.weight)
            return kind;
        roll -= kind.weight;
    }
    // Reached only if rounding leaves a little of the roll over after the last row.
    return kKinds[0];
}

} // namespace

void RegisterStreetProps() {
    // Capturing by reference is fine here: `kind` refers to an element of kKinds, which lives as
    // long as the program.
    for (const PropKind& kind : kKinds)
        RegisterTemplate("Props/" + std::string(kind.name), [&kind](GameObject& root) { BuildProp(root, kind); });
}

void PlaceStreetProps(const CityPlan& plan, GameObject& parent) {
    GameObject& holder = parent.CreateChild("StreetProps");
    Rng rng(plan.seed * 977 + 5);
    // Starts with the spots of every kind, not just furniture, and grows with each prop placed, so
    // props keep clear of each other as well.
    std::vector<Vec2> taken;
    for (const Spot& spot : plan.spots)
        taken.push_back(spot.position);
    int furniture = 0;
    for (const Spot& spot : plan.spots) {
        if (spot.kind != SpotKind::Furniture || plan.streets[spot.street].streetClass == StreetClass::Alley)
            continue;
        // Only spots outside alleys are counted, and the first, fourth, seventh and so on are
        // used. A chosen spot without room is passed over, and its turn does not go to the next
        // one.
        if (furniture++ % kSpotsPerProp != 0)
            continue;
        const Vec2 along = RightOf(spot.facing);
        std::optional<Vec2> place;
        // The positive side is tried first and the other only if that one is blocked.
        for (const float side : {1.0f, -1.0f}) {
            const Vec2 at = spot.position + along * (side * kBesideSpotMetres);
            const bool clear =
                std::ranges::none_of(taken, [&](Vec2 other) { return Distance(other, at) < kClearOfOthersMetres; });
            if (clear) {
                place = at;
                break;
            }
        }
        if (!place)
            continue;
        // The place on the line of the spots is remembered, not the set-back position worked out
        // below, so later distances are measured along that line.
        taken.push_back(*place);
        const PropKind& kind = PickKind(rng);
        // Big things stand back from the kerb, and turn their fronts to the people on the pavement.
        const float back = kind.bodySize.z / 2;
        const Vec2 at = *place - spot.facing * back;
        Instantiate("Props/" + std::string(kind.name), FromPlan(at, kKerbHeightMetres),
                    Euler(0, YawOf(-spot.facing), 0), &holder);
    }
}

} // namespace fc::content
