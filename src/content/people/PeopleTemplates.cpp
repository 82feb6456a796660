/*
 * Builds the three kinds of person the game can create: walkers, riders on a two-wheeled
 * transporter, and ragdolls. RegisterPeopleTemplates ties a builder to a path for each category,
 * and each builder starts from BuildFigure, then adds bodies, colliders and the game's components
 * around the bones. Walkers are driven by the shared animator, while riders are posed once by
 * PoseRider. Ragdolls get a rigid body on the main bones, joined into a chain. The figure's bones
 * are indexed by Bone throughout.
 */
#include "content/people/PeopleTemplates.h"

#include "content/people/BodyPose.h"
#include "content/people/PeopleAnimator.h"
#include "content/people/PeopleFigure.h"
#include "content/people/Umbrella.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/people/AnimatorEvents.h"
#include "game/people/CabMan.h"
#include "game/people/IKController.h"
#include "game/people/ManScriptRagdoll.h"
#include "game/people/SegwayMan.h"
#include "game/people/SoundMan.h"
#include "game/traffic/RaycastWheelSimple.h"

namespace fc::content::people {
namespace {

constexpr float kPersonKilograms = 70;
constexpr float kVoiceNearMetres = 3, kVoiceFarMetres = 45;
/// The sidestep trigger reaches this far ahead of him.
constexpr float kProximityRadius = 0.45f, kProximityAhead = 0.55f;

/// The transporter: two wheels either side of a deck, a column and a bar.
constexpr float kWheelRadius = 0.2f, kWheelTrack = 0.27f, kDeckTop = 0.27f;
constexpr float kRiderKilograms = 85, kRiderDrag = 5.5f;
// In the transporter's own space. The drawn bar and the riders' grips both use these, so they move
// together.
constexpr float kBarHeight = 1.02f, kBarForward = 0.16f, kGripX = 0.2f;
/// Who rides them.
constexpr CharacterCategory kRiders[] = {CharacterCategory::EuropeanMan, CharacterCategory::EuropeanPantsGirl,
                                         CharacterCategory::AsianMan, CharacterCategory::EuropeanManBlack};

// Goes by the category's name, so a new VIP category has to carry those letters to land in the VIP
// folder.
bool IsVip(CharacterCategory category) {
    return EnumName(category).find("VIP") != std::string::npos;
}

void AddVoice(GameObject& root, SoundMan& voice) {
    AudioSource& street = root.CreateChild("VoiceStreet", {0, 1.6f, 0}).AddComponent<AudioSource>();
    street.spatial = true;
    street.minDistance = kVoiceNearMetres;
    street.maxDistance = kVoiceFarMetres;
    // In the car he is beside the player, so his voice comes from nowhere in particular.
    AudioSource& cab = root.CreateChild("VoiceCab", {0, 1.2f, 0}).AddComponent<AudioSource>();
    voice.audioSourceInStreet = street;
    voice.audioSourceInCab = cab;
}

// Puts the physics, animator and game components on the root, with the colliders on children of
// their own so that CabMan can hold them as separate groups.
void BuildWalker(GameObject& root, CharacterCategory category) {
    root.SetLayer(GameLayers::peopleLayer);
    const Figure figure = BuildFigure(root, category);
    const float h = figure.skeleton.height;

    Rigidbody& body = root.AddComponent<Rigidbody>(kPersonKilograms);
    // The animation turns him, and sets his velocity as he walks.
    body.FreezeRotation({.x = true, .y = true, .z = true});

    GameObject& bodyColliders = root.CreateChild("BodyColliders");
    bodyColliders.AddComponent<CapsuleCollider>(0.2f, h * 0.96f, Vec3{0, h * 0.5f, 0});
    GameObject& feet = root.CreateChild("Feet");
    // The box spans y from 0 to 0.3. Without friction it does not brake the velocity that the
    // animation sets.
    auto& box = feet.AddComponent<BoxCollider>(Vec3{0.3f, 0.3f, 0.3f}, Vec3{0, 0.15f, 0});
    box.material = std::make_shared<PhysicMaterial>(PhysicMaterial{.name = "PersonFeet", .friction = 0});
    GameObject& proximity = root.CreateChild("Proximity");
    // The sphere covers z from 0.1 to 1.0 m in front of him. As a trigger it notices things
    // without pushing them.
    proximity.AddComponent<SphereCollider>(kProximityRadius, Vec3{0, 0.9f, kProximityAhead}).SetTrigger(true);

    Animator& animator = root.AddComponent<Animator>(PeopleController());
    animator.applyRootMotion = true;
    // The root moves by root motion, so the animation's first bone is a stand-in that keeps the numbers in step.
    animator.bones.emplace_back(&root.CreateChild("RootMotion"));
    // Slot 0 is taken, so this starts at the pelvis and animator.bones[kHead] is still slot 3.
    for (std::size_t i = kPelvis; i < figure.bones.size(); ++i)
        animator.bones.emplace_back(figure.bones[i]);

    CabMan& man = root.AddComponent<CabMan>();
    man.characterCategory = category;
    // Has to match the outfits that RegisterPeopleMaterials makes, numbered 0 to 3. The figure
    // itself starts in outfit 0.
    man.materialNumber = kOutfits;
    man.characterBodyColliders = bodyColliders;
    man.characterMeshes = {figure.skin};
    man.characterColliders = {feet, proximity};
    man.umbrellaParent = figure.bones[kChest];
    // Built under the chest bone, so the umbrella follows the upper body as it is animated.
    man.umbrella = BuildUmbrella(*figure.bones[kChest], h);
    man.umbrellaColors = UmbrellaAtlas();
    AddVoice(root, root.AddComponent<SoundMan>());
    root.AddComponent<AnimatorEvents>();

    IKController& ik = root.AddComponent<IKController>();
    // The last vector points outwards, down and back, the way an elbow bends; side mirrors it for
    // the two arms.
    const auto arm = [&](Bone shoulder, Bone elbow, Bone hand, float side) {
        return IKController::Arm{figure.bones[shoulder], figure.bones[elbow], figure.bones[hand],
                                 Vec3{side * 0.6f, -0.6f, -0.5f}};
    };
    ik.leftArm = arm(kShoulderL, kElbowL, kHandL, -1);
    ik.rightArm = arm(kShoulderR, kElbowR, kHandR, 1);
}

// One mesh for all riders. Colours and gloss are set in the mesh, so the default material is
// enough. The deck is 2 * 0.27 - 0.1 = 0.44 m wide and ends at x = 0.22, just inside the tyres,
// whose inner faces are at 0.225.
std::shared_ptr<Mesh> TransporterMesh() {
    return Resources::Cached<Mesh>("PeopleTransporter", [] {
        MeshBuilder mesh;
        mesh.SetColor(Color::Hex(0x2B2E33)).SetGloss(0.5f);
        mesh.BevelledBox({0, kDeckTop - 0.04f, 0}, {2 * kWheelTrack - 0.1f, 0.07f, 0.3f}, 0.02f);
        mesh.SetColor(Color::Hex(0xE8E8E4)).SetGloss(0.7f);
        mesh.Cylinder({0, kDeckTop, 0.1f}, {0, kBarHeight, kBarForward}, 0.022f, 0.02f, 6);
        mesh.SetColor(Color::Hex(0x1C1C1E));
        mesh.Cylinder({-0.24f, kBarHeight, kBarForward}, {0.24f, kBarHeight, kBarForward}, 0.018f, 0.018f, 6);
        return mesh.Build();
    });
}

// Centred on the origin with its axle along x, so it can turn in place. The hub is 5 mm longer
// than the tyre at either end and shows on both faces.
std::shared_ptr<Mesh> WheelMesh() {
    return Resources::Cached<Mesh>("PeopleTransporterWheel", [] {
        MeshBuilder mesh;
        mesh.SetColor(Color::Hex(0x161618)).SetGloss(0.2f);
        mesh.Cylinder({-0.045f, 0, 0}, {0.045f, 0, 0}, kWheelRadius, kWheelRadius, 12);
        mesh.SetColor(Color::Hex(0xB8BCC2)).SetGloss(0.8f);
        mesh.Cylinder({-0.05f, 0, 0}, {0.05f, 0, 0}, kWheelRadius * 0.55f, kWheelRadius * 0.55f, 8);
        return mesh.Build();
    });
}

/// Stands the figure on the deck with both hands on the bar.
void PoseRider(const Figure& figure) {
    std::vector<BonePose> pose;
    for (GameObject* bone : figure.bones)
        pose.push_back({bone->LocalPosition(), bone->LocalRotation()});
    BodyPose riding;
    riding.armL = riding.armR = 38;
    riding.elbowL = riding.elbowR = 48;
    riding.lean = 4;
    Apply(riding, pose);
    // Leaves out the root, which is the holder: writing a pose to it could move the rider off the
    // deck.
    for (std::size_t i = kPelvis; i < figure.bones.size(); ++i) {
        figure.bones[i]->SetLocalPosition(pose[i].position);
        figure.bones[i]->SetLocalRotation(pose[i].rotation);
    }
    // Both hands on the grips of the bar.
    const GameObject& deck = *figure.bones[kRoot]->Parent();
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        GameObject& shoulder = *figure.bones[left ? kShoulderL : kShoulderR];
        GameObject& elbow = *figure.bones[left ? kElbowL : kElbowR];
        const GameObject& hand = *figure.bones[left ? kHandL : kHandR];
        const Vec3 grip = deck.TransformPoint(Vec3{side * kGripX, kBarHeight + 0.03f, kBarForward});
        // The shoulder and elbow are turned and the hand is only read. This has to follow the loop
        // above, because the solver starts from the bones as they stand.
        SolveTwoBoneIk(shoulder, elbow, hand, grip, deck.TransformDirection(Vec3{side * 0.7f, -0.7f, -0.2f}));
    }
}

void BuildRider(GameObject& root, CharacterCategory category) {
    root.SetLayer(GameLayers::peopleLayer);
    Rigidbody& body = root.AddComponent<Rigidbody>(kRiderKilograms);
    body.drag = kRiderDrag;
    body.angularDrag = 4;
    // Turning about y stays free, so he can steer but not tip over.
    body.FreezeRotation({.x = true, .z = true});
    root.AddComponent<MeshRenderer>(TransporterMesh(), Material::Default());

    SegwayMan& man = root.AddComponent<SegwayMan>();
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& wheel =
            root.CreateChild(side < 0 ? "WheelLeft" : "WheelRight", {side * kWheelTrack, kWheelRadius, 0});
        // Switched off at first, so the box takes no part in collisions until something enables
        // it.
        wheel.AddComponent<BoxCollider>(Vec3{0.09f, 2 * kWheelRadius, 2 * kWheelRadius}).SetEnabled(false);
        RaycastWheelSimple& ray = wheel.AddComponent<RaycastWheelSimple>();
        ray.radius = kWheelRadius;
        // On a child, so the mesh can spin without turning the object that carries the ray and the
        // box.
        wheel.CreateChild("Tyre").AddComponent<MeshRenderer>(WheelMesh(), Material::Default());
        man.wheels.emplace_back(wheel);
    }
    GameObject& foot = root.CreateChild("Deck");
    // Its top is at 0.27 - 0.04 + 0.04 = kDeckTop, level with the rider's feet.
    foot.AddComponent<BoxCollider>(Vec3{0.5f, 0.08f, 0.3f}, Vec3{0, kDeckTop - 0.04f, 0});

    // Serves as the figure's root bone and lifts its y = 0 to the deck. SegwayMan gets it below as
    // the ragdoll holder.
    GameObject& holder = root.CreateChild("Rider", {0, kDeckTop, 0});
    const Figure figure = BuildFigure(holder, category);
    PoseRider(figure);
    const float h = figure.skeleton.height;
    GameObject& bodyColliders = root.CreateChild("BodyColliders");
    // Not under the holder, so the deck's height is added by hand: at 1.8 m the centre is 0.27 +
    // 0.9 = 1.17 m up.
    bodyColliders.AddComponent<CapsuleCollider>(0.22f, h * 0.9f, Vec3{0, kDeckTop + h * 0.5f, 0});
    root.CreateChild("Proximity")
        .AddComponent<SphereCollider>(kProximityRadius + 0.15f, Vec3{0, 0.9f, kProximityAhead + 0.3f})
        .SetTrigger(true);

    man.characterCategory = category;
    man.materialNumber = kOutfits;
    man.characterBodyColliders = bodyColliders;
    man.characterMeshes = {figure.skin};
    man.ragdollHolder = holder;
    man.footCollider = foot;
    AddVoice(root, root.AddComponent<SoundMan>());
}

// A ragdoll bone that is joined to the body above it. The pelvis has no entry because the rest
// hangs from it.
struct Limb {
    Bone bone;
    /// Along the limb, in its own space.
    Vec3 axis;
    // Limits handed to RagdollJoint as they are.
    float swing, twist;
};

// Limb axes point down because the skeleton stands with its arms hanging and its bones unrotated;
// the chest's points up. Hands, feet and head are absent and move with the bone above them.
constexpr Limb kLimbs[] = {
    {kChest, {0, 1, 0}, 25, 15},      {kShoulderL, {0, -1, 0}, 80, 30}, {kElbowL, {0, -1, 0}, 70, 10},
    {kShoulderR, {0, -1, 0}, 80, 30}, {kElbowR, {0, -1, 0}, 70, 10},    {kThighL, {0, -1, 0}, 55, 15},
    {kKneeL, {0, -1, 0}, 60, 5},      {kThighR, {0, -1, 0}, 55, 15},    {kKneeR, {0, -1, 0}, 60, 5},
};

// Works in two passes: first the bodies and colliders, then the joints, which need the body above
// to exist already.
void BuildRagdoll(GameObject& root, CharacterCategory category) {
    const Figure figure = BuildFigure(root, category);
    const Skeleton& s = figure.skeleton;
    const float h = s.height;
    ManScriptRagdoll& ragdoll = root.AddComponent<ManScriptRagdoll>();
    ragdoll.characterCategory = category;
    ragdoll.materialNumber = kOutfits;
    ragdoll.characterMeshes = {figure.skin};

    // Makes a bone a physical part: sets its layer, lists it for ManScriptRagdoll and gives it a
    // body. The masses below add up to 14 + 24 + 2 * 8 + 6 * 4 = 78 kg.
    const auto part = [&](Bone bone, float kilograms) -> Rigidbody& {
        GameObject& object = *figure.bones[bone];
        object.SetLayer(GameLayers::peopleLayer);
        ragdoll.characterRagdollParts.emplace_back(object);
        return object.AddComponent<Rigidbody>(kilograms);
    };
    Rigidbody& pelvis = part(kPelvis, 14);
    figure.bones[kPelvis]->AddComponent<BoxCollider>(Vec3{0.2f * h * s.girth, 0.12f * h, 0.13f * h});
    part(kChest, 24);
    // Starts from the chest joint at 0.62 of the height, so the box runs from 0.57 to 0.83 of it.
    figure.bones[kChest]->AddComponent<BoxCollider>(Vec3{0.22f * h * s.girth, 0.26f * h, 0.13f * h},
                                                    Vec3{0, 0.08f * h, 0});
    figure.bones[kHead]->AddComponent<SphereCollider>(0.065f * h, Vec3{0, 0.06f * h, 0});
    for (const Limb& limb : kLimbs) {
        // The chest already has its body and a box; a second pass over it would add another.
        if (limb.bone == kChest)
            continue;
        GameObject& object = *figure.bones[limb.bone];
        // The distance to the next joint, which relies on that bone being the first child. For a
        // thigh at 1.8 m it is about 0.225 * 1.8 = 0.41 m, and the capsule is centred halfway
        // down.
        const float length = Length(object.Child(0).LocalPosition());
        part(limb.bone, limb.bone == kThighL || limb.bone == kThighR ? 8 : 4);
        object.AddComponent<CapsuleCollider>(0.04f * h, length, Vec3{0, -length / 2, 0});
    }
    // Joined from the trunk outwards, each to the body above it.
    for (const Limb& limb : kLimbs) {
        GameObject& object = *figure.bones[limb.bone];
        // The search starts at the parent, because from the object itself it would find the limb's
        // own body. A shoulder finds the chest, a thigh the pelvis.
        Rigidbody* above = object.Parent()->GetComponentInParent<Rigidbody>();
        object.AddComponent<RagdollJoint>(above ? *above : pelvis, limb.axis, limb.swing, limb.twist);
    }
}

} // namespace

// Every category gets a walker and a ragdoll, and those in kRiders a rider too, such as
// "People/PeopleWithVehicle/AsianMan". The builders capture the category by value, so they do not
// depend on the loop.
void RegisterPeopleTemplates() {
    for (const CharacterCategory category : EnumValues<CharacterCategory>()) {
        const std::string name = EnumName(category);
        const std::string folder = IsVip(category) ? "People/PeopleVIP/" : "People/PeopleWalk/";
        RegisterTemplate(folder + name, [category](GameObject& root) { BuildWalker(root, category); });
        if (std::ranges::count(kRiders, category) > 0)
            RegisterTemplate("People/PeopleWithVehicle/" + name,
                             [category](GameObject& root) { BuildRider(root, category); });
        RegisterTemplate("PeopleRagdoll/" + name + "-Ragdoll",
                         [category](GameObject& root) { BuildRagdoll(root, category); });
    }
}

} // namespace fc::content::people
