/*
 * Models a person out of simple solids and hangs the result on a set of bones. BuildFigure looks
 * up the category's build, makes the bones, takes the mesh from the cache or has FigureBuilder
 * model it, and binds the two. In the builder a part goes through On, some shape calls and Paint,
 * in that order, because Paint works on the vertices added since the last On. Sizes are fractions
 * of the body height, so one set of numbers serves short and tall figures.
 */
#include "content/people/PeopleFigure.h"

#include "content/people/PeopleMaterials.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace fc::content::people {
namespace {

constexpr int kLimbSides = 6, kBodySides = 8, kHeadSides = 8;

/// Builds the parts in the figure's space, each on its bone and in its palette cell.
class FigureBuilder {
public:
    // Keeps references to both arguments, so they must outlive the builder; BuildFigure uses it as
    // a temporary within one expression.
    FigureBuilder(const Skeleton& skeleton, const Look& look) : s(skeleton), look(look), h(skeleton.height) {}

    std::shared_ptr<Mesh> Build() {
        Torso();
        Head();
        for (const float side : {-1.0f, 1.0f}) {
            Arm(side);
            Leg(side);
        }
        return mesh.Build();
    }

private:
    /// Starts a part; the next call to Paint colours what was added since.
    void On(Bone bone, int submesh = 0) {
        // Bone, submesh and mark change together; a Paint without a fresh On would recolour the
        // previous part too.
        mesh.SetBone(bone).SetSubmesh(submesh);
        mark = mesh.Here();
    }
    // Gives the whole part one texture point, the centre of its cell, so it takes a single flat
    // colour. The shade depends on height alone: 0.78 at the ground, about 0.89 at the knee (0.28
    // / 0.55 = 0.51 of the way up the ramp) and 1 from 0.55 of the body height upwards.
    void Paint(PaletteCell cell) {
        const Vec2 uv = CellUv(cell);
        const float height = h;
        mesh.Modify(mark, [uv, height](Vertex& vertex) {
            vertex.uv = uv;
            // A little occlusion low down and under the chin, baked into the vertices.
            const float shade = 0.78f + 0.22f * Clamp(vertex.position.y / (0.55f * height), 0, 1);
            vertex.color = {shade, shade, shade, 1};
        });
    }

    Vec3 J(Bone bone) const { return s.Joint(bone); }

    void Torso() {
        const float g = s.girth;
        On(kPelvis);
        mesh.Ellipsoid({0, 0.515f * h, -0.005f * h}, {0.092f * h * g, 0.065f * h, 0.068f * h * g}, kBodySides);
        Paint(look.dress ? kTop : kBottom);
        // A skirt belongs wholly to the pelvis and does not follow the thighs. On a figure of 1.68
        // m the short hem is 0.3 * 1.68 = 0.50 m up, just above the knee joint at 0.28 of the
        // height.
        if (look.dress) {
            On(kPelvis);
            const float hem = look.longDress ? 0.07f * h : 0.3f * h;
            mesh.Cylinder({0, 0.575f * h, 0}, {0, hem, 0.01f * h}, 0.08f * h * g,
                          (look.longDress ? 0.16f : 0.145f) * h * g, 10);
            Paint(kTop);
        } else {
            On(kPelvis);
            mesh.Cylinder({0, 0.565f * h, 0}, {0, 0.545f * h, 0}, 0.086f * h * g, 0.089f * h * g, kBodySides);
            Paint(look.suit ? kDark : kAccent);
        }

        On(kChest);
        const float chestWidth = (look.female ? 0.092f : 0.105f) * h * g;
        mesh.Ellipsoid({0, 0.69f * h, -0.004f * h}, {chestWidth, 0.135f * h, 0.066f * h * g}, kBodySides);
        Paint(kTop);
        On(kChest);
        mesh.Ellipsoid({0, 0.79f * h, -0.006f * h}, {chestWidth * 1.18f, 0.035f * h, 0.06f * h * g}, kBodySides);
        Paint(kTop);
        if (look.belly) {
            On(kChest);
            mesh.Ellipsoid({0, 0.605f * h, 0.025f * h}, {0.1f * h * g, 0.085f * h, 0.085f * h * g}, kBodySides);
            Paint(kTop);
        }
        if (look.female) {
            On(kChest);
            for (const float x : {-1.0f, 1.0f})
                mesh.Sphere({x * 0.042f * h, 0.715f * h, 0.05f * h * g}, 0.036f * h, 6);
            Paint(kTop);
        }
        // The accent strip sits further forward than the collar-coloured panel, 0.066 against
        // 0.06, so that it shows in front.
        if (look.suit) {
            On(kChest);
            mesh.Box({0, 0.755f * h, 0.06f * h * g}, {0.05f * h, 0.07f * h, 0.012f * h});
            Paint(kCollar);
            On(kChest);
            mesh.Box({0, 0.715f * h, 0.066f * h * g}, {0.016f * h, 0.1f * h, 0.01f * h});
            Paint(kAccent);
        } else {
            On(kChest);
            mesh.Cylinder({0, 0.80f * h, -0.004f * h}, {0, 0.815f * h, -0.004f * h}, 0.036f * h, 0.034f * h,
                          kBodySides);
            Paint(kCollar);
        }
        On(kChest);
        mesh.Cylinder({0, 0.8f * h, 0}, {0, 0.87f * h, 0.004f * h}, 0.027f * h, 0.025f * h, kLimbSides);
        Paint(kSkin);
    }

    void Head() {
        On(kHead);
        mesh.Ellipsoid({0, 0.915f * h, 0.006f * h}, {0.056f * h, 0.068f * h, 0.062f * h}, kHeadSides);
        Paint(kSkin);
        On(kHead);
        mesh.Box({0, 0.905f * h, 0.066f * h}, {0.014f * h, 0.024f * h, 0.018f * h});
        Paint(kSkin);
        On(kHead);
        for (const float x : {-1.0f, 1.0f})
            mesh.Box({x * 0.021f * h, 0.925f * h, 0.06f * h}, {0.011f * h, 0.007f * h, 0.006f * h});
        Paint(kDark);
        // Hair: a cap for everyone, and for the women a longer fall of their own material.
        On(kHead, look.female ? 1 : 0);
        // Set back and up, so that the forehead shows under it.
        mesh.Ellipsoid({0, 0.942f * h, -0.016f * h}, {0.06f * h, 0.05f * h, 0.062f * h}, kHeadSides);
        // Women's hair is in submesh 1, drawn with the second material. The same cell works in
        // both materials, since they share the palette and differ in gloss.
        Paint(kHair);
        if (look.female) {
            On(kHead, 1);
            if (look.ponytail)
                mesh.Ellipsoid({0, 0.905f * h, -0.072f * h}, {0.022f * h, 0.055f * h, 0.022f * h}, kLimbSides);
            else
                mesh.Ellipsoid({0, 0.885f * h, -0.026f * h}, {0.064f * h, 0.075f * h, 0.05f * h}, kHeadSides);
            Paint(kHair);
        }
    }

    // The sign of side is the sign of x, as in Skeleton::Joint, so -1 is the left. The upper arm
    // takes a fifth of the girth's effect: 1.45 thickens it by 9 percent. The forearm ignores
    // girth.
    void Arm(float side) {
        const bool left = side < 0;
        const Bone shoulder = left ? kShoulderL : kShoulderR, elbow = left ? kElbowL : kElbowR,
                   hand = left ? kHandL : kHandR;
        const float g = s.girth;
        On(shoulder);
        mesh.Cylinder(J(shoulder) + Vec3{0, 0.01f * h, 0}, J(elbow), 0.03f * h * (0.8f + 0.2f * g), 0.025f * h,
                      kLimbSides);
        Paint(kTop);
        On(elbow);
        mesh.Cylinder(J(elbow), J(hand) + Vec3{0, 0.012f * h, 0}, 0.024f * h, 0.019f * h, kLimbSides);
        Paint(look.suit ? kTop : kSkin);
        On(hand);
        mesh.Ellipsoid(J(hand) - Vec3{0, 0.03f * h, 0}, {0.017f * h, 0.034f * h, 0.011f * h}, kLimbSides);
        Paint(kSkin);
    }

    void Leg(float side) {
        const bool left = side < 0;
        const Bone thigh = left ? kThighL : kThighR, knee = left ? kKneeL : kKneeR, foot = left ? kFootL : kFootR;
        const float g = s.girth;
        // A dress leaves the legs in the skin colour, down to the shoes.
        const PaletteCell legs = look.dress ? kSkin : kBottom;
        On(thigh);
        mesh.Cylinder(J(thigh) + Vec3{0, 0.02f * h, 0}, J(knee), 0.046f * h * (0.75f + 0.25f * g), 0.033f * h,
                      kLimbSides);
        Paint(legs);
        On(knee);
        mesh.Cylinder(J(knee), J(foot) + Vec3{0, 0.01f * h, 0}, 0.031f * h, 0.021f * h, kLimbSides);
        Paint(legs);
        On(foot);
        mesh.Box(J(foot) + Vec3{0, -0.024f * h, 0.032f * h}, {0.048f * h, 0.05f * h, 0.14f * h});
        Paint(kShoes);
    }

    const Skeleton& s;
    const Look& look;
    float h;
    MeshBuilder mesh;
    MeshBuilder::Mark mark;
};

} // namespace

Figure BuildFigure(GameObject& root, CharacterCategory category) {
    const Look& look = LookOf(category);
    Figure figure;
    figure.skeleton = {look.height, look.girth};
    figure.bones = MakeBones(root, figure.skeleton);
    const std::string cacheKey = "PeopleFigure/" + EnumName(category);
    // The category is enough of a key because height, girth and look all follow from it. Figures
    // that varied within a category would need more in the key.
    auto mesh = Resources::Cached<Mesh>(cacheKey, [&] { return FigureBuilder(figure.skeleton, look).Build(); });
    const std::string name = EnumName(category);
    std::vector<std::shared_ptr<Material>> materials{
        Resources::Load<Material>("PeopleMaterials/" + name + "/" + name + "_0")};
    // Second in the list to match submesh 1. look.female has to agree with IsFemale, which decides
    // whether the Hair materials are registered.
    if (look.female)
        materials.push_back(Resources::Load<Material>("PeopleMaterials/" + name + "/Hair_0"));
    auto& skin = root.CreateChild("Body").AddComponent<SkinnedMeshRenderer>(std::move(mesh), std::move(materials));
    // The bones still stand as the mesh was modelled. Posing comes after this, as in PoseRider.
    skin.Bind(figure.bones);
    figure.skin = &skin;
    return figure;
}

} // namespace fc::content::people
