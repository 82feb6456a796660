/*
 * Builds the seated riders of two-wheelers as templates, one for each entry of the category list.
 * BuildRider creates the joints as nested objects and models the limbs around them in one pass, so
 * that a single skinned mesh follows the skeleton. It then hands the joints to the IK controller
 * and the renderer to the component that dresses the figure. The kit decides the headgear: a
 * Helmet rider gets a second submesh with a material of its own, a Cyclist does not.
 */
#include "content/traffic/Rider.h"

#include "content/people/PeopleLooks.h"
#include "content/people/PeopleMaterials.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"
#include "game/people/ColorHelmet.h"
#include "game/people/ManScriptRagdoll.h"
#include "game/traffic/VehicleDriverIKController.h"

namespace fc::content::traffic {
namespace {

/// Who rides: builds whose palettes ("PeopleMaterials/") the spawn dresses them in, one of four outfits each.
constexpr CharacterCategory kRiderCategories[] = {CharacterCategory::EuropeanMan, CharacterCategory::EuropeanFatMan,
                                                  CharacterCategory::AsianMan, CharacterCategory::EuropeanManBlack,
                                                  CharacterCategory::EuropeanFatManBlack};

/// The helmets' paints, the cells of a 4 x 2 atlas from the top left; the helmet's coordinates lie in the bottom
/// left cell, which its offset moves to the one drawn.
constexpr std::uint32_t kHelmetPaints[ColorHelmet::kAtlasRows][ColorHelmet::kAtlasColumns] = {
    {0xD8262B, 0x1B1C1F, 0xF2F2F0, 0x2A6BFF},
    {0xF0C419, 0x3A3F45, 0x2F8F4E, 0xE86A1C},
};
// The middle of one atlas cell: a cell is 1/4 wide and 1/2 high, so its centre lies 0.125 across
// and 0.25 up. Staying clear of the edges keeps the lookup inside one cell after an offset by
// whole cells.
constexpr Vec2 kHelmetUv{0.125f, 0.25f};

/// Rider space: the seat point at the origin, z forward. These are the joints of the bind pose, which is seated
/// with the hands forward and the feet below the knees.
constexpr Vec3 kChest{0, 0.46f, -0.02f}, kNeck{0, 0.62f, -0.01f};
// Distances from the middle line; BuildRider multiplies them by -1 or 1 for the side.
constexpr float kShoulderX = 0.19f, kHipX = 0.1f;
// Elbow, hand, knee and ankle are given for the side with positive x and mirrored for the other.
constexpr Vec3 kElbow{0.24f, 0.3f, 0.2f}, kHand{0.24f, 0.36f, 0.5f};
constexpr Vec3 kKnee{0.14f, 0.02f, 0.42f}, kAnkle{0.14f, -0.4f, 0.38f};

std::shared_ptr<Material> RiderMaterial() {
    return Resources::Cached<Material>("Rider", [] { return Material("Rider"); });
}

std::shared_ptr<Material> HelmetMaterial() {
    return Resources::Cached<Material>("Rider_HelmetColor", [] {
        Bitmap atlas = Bitmap::Generate(ColorHelmet::kAtlasColumns, ColorHelmet::kAtlasRows, [](Vec2 uv) {
            // The clamp keeps a coordinate of exactly 1 in the last cell: 1 x 4 would otherwise
            // give column 4, past the end of the paint table.
            const int column = std::min(static_cast<int>(uv.x * ColorHelmet::kAtlasColumns), 3);
            const int row = std::min(static_cast<int>(uv.y * ColorHelmet::kAtlasRows), 1);
            return Color::Hex(kHelmetPaints[row][column]);
        });
        Material material("Rider_HelmetColor");
        // Each cell is a single texel, so smoothing or mipmaps would blend neighbouring paints.
        // Repeat lets an offset run past the edge and come back round.
        material
            .SetTexture(property::kMainTexture,
                        std::make_shared<Texture>(std::move(atlas),
                                                  TextureOptions{.repeat = true, .mipmaps = false, .smooth = false}))
            .SetFloat(property::kGloss, 0.8f);
        return material;
    });
}

// Mesh points are given in rider space, while each joint is placed relative to its parent. The
// joints have no rotation in the bind pose, so a plain subtraction converts between the two: the
// neck sits at kNeck - kChest = (0, 0.16, 0.01) from the chest.
void BuildRider(GameObject& root, CharacterCategory category, RiderKit kit) {
    using namespace people;
    root.SetLayer(GameLayers::peopleLayer);
    MeshBuilder mesh;
    mesh.SetGloss(0.08f);
    // The position in this list is the bone index stored in the vertices. The root holds index 0,
    // so the first call of bone() yields 1, and the same list in the same order has to reach Bind.
    std::vector<GameObject*> bones{&root};
    const auto bone = [&](GameObject& object) {
        bones.push_back(&object);
        mesh.SetBone(static_cast<int>(bones.size() - 1));
        return &object;
    };
    // What was added since the mark takes its colour from a cell of the outfit's palette.
    MeshBuilder::Mark mark = mesh.Here();
    // Call this after the shapes of one colour and before the first shape of the next, since it
    // recolours everything back to the mark and then moves the mark on. It may span several bones,
    // as with an upper arm and forearm.
    const auto paint = [&](PaletteCell cell) {
        const Vec2 uv = CellUv(cell);
        mesh.Modify(mark, [uv](Vertex& vertex) {
            vertex.uv = uv;
            vertex.color = {1, 1, 1, 1};
        });
        mark = mesh.Here();
    };
    // Girth widens the torso and the upper ends of arms and thighs but leaves heights, joints and
    // head alone, so each build fits the same skeleton and seat.
    const float girth = LookOf(category).girth;

    // Pelvis and torso.
    mesh.Ellipsoid({0, 0.06f, -0.02f}, {0.17f * girth, 0.11f, 0.13f * girth}, 8);
    paint(kBottom);
    GameObject& chest = root.CreateChild("Chest", kChest);
    bone(chest);
    mesh.Cylinder(Vec3{0, 0.1f, 0}, kChest + Vec3{0, 0.12f, 0}, 0.15f * girth, 0.18f * girth, 8);
    paint(kTop);
    GameObject& neck = chest.CreateChild("Neck", kNeck - kChest);
    bone(neck);
    mesh.Sphere(kNeck + Vec3{0, 0.13f, 0.01f}, 0.1f, 8);
    paint(kSkin);
    if (kit == RiderKit::Helmet) {
        mesh.SetGloss(1).Box(kNeck + Vec3{0, 0.15f, 0.1f}, {0.17f, 0.07f, 0.06f});
        paint(kDark);
        // The shell is the helmet's own submesh, painted from the atlas.
        auto scope = mesh.Scoped();
        // The radius is just enough to enclose the head: the centres are about 0.032 apart and the
        // head's radius is 0.1, which makes 0.132 against 0.135.
        mesh.SetSubmesh(1).SetGloss(0.8f).Sphere(kNeck + Vec3{0, 0.16f, 0}, 0.135f, 8);
        mesh.Modify(mark, [](Vertex& vertex) {
            vertex.uv = kHelmetUv;
            vertex.color = {1, 1, 1, 1};
        });
        // Without moving the mark here, the next paint() would overwrite the shell's atlas
        // coordinates with a palette cell.
        mark = mesh.Here();
    } else {
        mesh.SetGloss(0.5f).Ellipsoid(kNeck + Vec3{0, 0.2f, -0.01f}, {0.12f, 0.07f, 0.14f}, 8);
        paint(kAccent);
    }
    mesh.SetGloss(0.08f);

    VehicleDriverIKController& ik = root.AddComponent<VehicleDriverIKController>();
    ik.hips = root;
    ik.neck = neck;
    for (const float side : {-1.0f, 1.0f}) {
        // Multiplying by this flips x only: for side -1 the elbow at x 0.24 goes to -0.24, with
        // height and depth unchanged.
        const Vec3 mirror{side, 1, 1};
        const Vec3 shoulderAt = kChest + Vec3{side * kShoulderX, 0.1f, 0};
        GameObject& shoulder = chest.CreateChild(side < 0 ? "ShoulderLeft" : "ShoulderRight", shoulderAt - kChest);
        GameObject& elbow = shoulder.CreateChild("Elbow", kElbow * mirror - shoulderAt);
        GameObject& hand = elbow.CreateChild("Hand", kHand * mirror - kElbow * mirror);
        bone(shoulder);
        // Each segment is bound to the joint at its upper end, so the upper arm turns with the
        // shoulder and the forearm with the elbow.
        mesh.Cylinder(shoulderAt, kElbow * mirror, 0.055f * girth, 0.048f, 6);
        bone(elbow);
        mesh.Cylinder(kElbow * mirror, kHand * mirror, 0.046f, 0.04f, 6);
        paint(kTop);
        bone(hand);
        mesh.Sphere(kHand * mirror, 0.045f, 6);
        paint(kSkin);

        const Vec3 hipAt{side * kHipX, 0.05f, 0};
        GameObject& hip = root.CreateChild(side < 0 ? "HipLeft" : "HipRight", hipAt);
        GameObject& knee = hip.CreateChild("Knee", kKnee * mirror - hipAt);
        GameObject& ankle = knee.CreateChild("Ankle", kAnkle * mirror - kKnee * mirror);
        bone(hip);
        mesh.Cylinder(hipAt, kKnee * mirror, 0.08f * girth, 0.065f, 6);
        bone(knee);
        mesh.Cylinder(kKnee * mirror, kAnkle * mirror, 0.06f, 0.05f, 6);
        paint(kBottom);
        bone(ankle);
        mesh.Box(kAnkle * mirror + Vec3{0, -0.03f, 0.06f}, {0.09f, 0.07f, 0.22f});
        paint(kShoes);

        VehicleDriverIKController::Limb& arm = side < 0 ? ik.leftArm : ik.rightArm;
        // The last value is a direction, not a position: outwards, down and back for an arm,
        // mostly forwards for a leg, the ways in which elbows and knees point on a seated figure.
        arm = {shoulder, elbow, hand, Vec3{side * 0.6f, -1, -0.4f}};
        VehicleDriverIKController::Limb& leg = side < 0 ? ik.leftLeg : ik.rightLeg;
        leg = {hip, knee, ankle, Vec3{side * 0.2f, 0.2f, 1}};
    }

    // The order matches the submesh numbers: the palette material for 0, the helmet's for 1. The
    // second is added only when the mesh has that submesh.
    std::vector<std::shared_ptr<Material>> materials{RiderMaterial()};
    if (kit == RiderKit::Helmet)
        materials.push_back(HelmetMaterial());
    GameObject& skinObject = root.CreateChild("Skin");
    auto& skin = skinObject.AddComponent<SkinnedMeshRenderer>(mesh.Build(), std::move(materials));
    // Bound while the joints still stand where the mesh was modelled; moving one before this would
    // distort the skin.
    skin.Bind(bones);

    ManScriptRagdoll& body = root.AddComponent<ManScriptRagdoll>();
    body.characterCategory = category;
    body.materialNumber = kOutfits;
    body.characterMeshes = {skin};
    if (kit == RiderKit::Helmet) {
        ColorHelmet& helmet = skinObject.AddComponent<ColorHelmet>();
        helmet.helmetRenderer = skin;
        body.helmet = helmet;
    }
}

} // namespace

std::vector<Template> Riders(RiderKit kit) {
    std::vector<Template> riders;
    // The builders run after this function has returned, so category and kit are captured by
    // value.
    for (const CharacterCategory category : kRiderCategories)
        riders.push_back({"Rider", [category, kit](GameObject& root) { BuildRider(root, category, kit); }});
    return riders;
}

} // namespace fc::content::traffic
