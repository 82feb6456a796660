/*
 * Makes the steering wheel and a pair of skinned arms, and hands both to the cockpit's view and to
 * a DriverIKController. The wheel hangs on a tilted column and carries a grip on each side, so the
 * targets of the hands go round with it. Each arm is a chain of three bones under the chest, which
 * the animator twists as the wheel turns. Both arms go into one mesh, and the list of bones grows
 * along with it, so the mesh can be built and bound only after both are done.
 */
#include "content/cars/cockpit/DriverAtWheel.h"

#include "content/cars/CarMaterials.h"
#include "content/cars/exterior/Furniture.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/vehicle/view/CarInteriorGraphics.h"
#include "game/vehicle/view/DriverIKController.h"

namespace fc::content::cars {
namespace {

// The rim, the lower spokes, the mark at the top and the grips all use this radius, so the hands
// stay on the rim when it changes.
constexpr float kWheelRadius = 0.178f;
constexpr float kFullLockDegrees = 120;
/// From the top of the wheel.
constexpr float kGripDegrees = 68;
constexpr float kUpperArmMetres = 0.33f, kForearmMetres = 0.34f;

/// Its z axis points at the driver.
std::shared_ptr<Mesh> MakeSteeringWheel() {
    MeshBuilder mesh;
    mesh.SetColor(Color::Hex(0x2A2B30)).SetGloss(0.25f);
    mesh.Push().Rotate({90, 0, 0}).Torus({}, kWheelRadius, 0.0155f, 32, 8).Pop();
    mesh.BevelledBox({0, -0.015f, -0.015f}, {0.135f, 0.11f, 0.06f}, 0.025f);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.SetColor(Color::Hex(0x202126))
            .BevelledBox({side * 0.112f, -0.005f, -0.01f}, {0.125f, 0.05f, 0.022f}, 0.008f);
        Dip(mesh, Finish::Silver).Beam({side * 0.17f, -0.034f, -0.004f}, {side * 0.06f, -0.04f, 0}, {0.012f, 0.008f});
        mesh.Beam({side * 0.04f, -0.06f, -0.005f}, {side * 0.02f, -kWheelRadius, -0.005f}, {0.014f, 0.012f});
        for (const float x : {0.092f, 0.122f})
            Dip(mesh, Finish::Mesh).Box({side * x, -0.002f, 0.002f}, {0.022f, 0.022f, 0.004f});
    }
    // A mark at the top of the rim shows how far the wheel is turned. It is 1 mm thicker than the
    // rim, so it covers it.
    mesh.SetColor(Color::Hex(0xFFC21A))
        .Cylinder({-0.006f, kWheelRadius, 0}, {0.006f, kWheelRadius, 0}, 0.0165f, 0.0165f);
    return mesh.Disc({0, -0.012f, 0.016f}, kForward, 0.017f, 16).Build();
}

/// A fist round the rim, which runs along x through the origin; y points out of the wheel and z away from the driver.
void AddHand(MeshBuilder& mesh, float side) {
    mesh.SetColor(kDriverSkin).Ellipsoid({0, 0.02f, -0.04f}, {0.041f, 0.022f, 0.055f}, 10);
    for (const float x : {-0.029f, -0.0098f, 0.0098f, 0.029f})
        mesh.Tube({{x * 0.85f, 0.024f, -0.025f},
                   {x, 0.028f, 0.004f},
                   {x, 0.014f, 0.027f},
                   {x, -0.012f, 0.026f},
                   {x, -0.022f, 0.006f}},
                  0.0115f, 0.009f);
    // The thumb lies on the inner side of the hand, hence the negated side: towards positive x for
    // the left hand.
    mesh.Tube(
        {{-side * 0.022f, 0.008f, -0.058f}, {-side * 0.046f, -0.008f, -0.028f}, {-side * 0.052f, -0.022f, -0.002f}},
        0.016f, 0.01f);
}

/// The shoulders follow the turn a little, which lets the upper hand reach over the wheel.
AnimatorController MakeDriverController() {
    constexpr float kTwistDegrees = 12;
    const auto turn = [](std::string name, float degrees) {
        const auto twist = [degrees](AnimationSample& sample) {
            // Pose 0 is the chest, the only bone that AddDriverAtWheel gives the animator. Halfway
            // through a state the twist is 6 degrees.
            sample.pose[0].rotation = Euler(0, degrees * sample.progress, 0);
        };
        // At speed 0 the state does not run on by itself, so its progress serves as a position in
        // the turn and not as time.
        return AnimatorState{
            .name = std::move(name), .length = 1, .sample = twist, .speed = [](const Animator&) { return 0.0f; }};
    };
    return {{turn("TurnRight", -kTwistDegrees), turn("TurnLeft", kTwistDegrees)}};
}

/// Returns the hand. The arm is modelled stretched out forwards.
GameObject& AddArm(GameObject& chest, float side, MeshBuilder& mesh, std::vector<GameObject*>& bones) {
    const auto scope = mesh.Scoped();
    // The mesh is in the driver's space and the chest is a child of the driver, so the arm starts
    // from the chest's position.
    mesh.Translate(chest.LocalPosition());
    const auto addBone = [&](GameObject& parent, std::string name, Vec3 offset) -> GameObject& {
        // The number is taken before the bone joins the list, so it is the bone's own index: 0 to
        // 2 for the left arm, 3 to 5 for the right. The offsets add up on the builder just as they
        // do down the chain of objects.
        mesh.SetBone(static_cast<int>(bones.size())).Translate(offset);
        return *bones.emplace_back(&parent.CreateChild(std::move(name), offset));
    };
    const Vec3 toElbow{0, -0.03f, kUpperArmMetres}, toGrip{0, 0.03f, kForearmMetres};
    GameObject& upperArm = addBone(chest, "UpperArm", {side * 0.21f, 0, 0});
    mesh.SetColor(kDriverJacket).Cylinder({}, toElbow, 0.05f, 0.045f, 10).Sphere(toElbow, 0.046f);
    GameObject& forearm = addBone(upperArm, "Forearm", toElbow);
    mesh.Cylinder({}, toGrip * 0.68f, 0.045f, 0.037f, 10);
    // The cuff overlaps the end of the sleeve and the start of the wrist, so no gap shows between
    // them.
    mesh.SetColor(Color::Hex(0xE8E6E0)).Cylinder(toGrip * 0.68f, toGrip * 0.72f, 0.033f, 0.032f, 10);
    mesh.SetColor(kDriverSkin).Cylinder(toGrip * 0.7f, toGrip * 0.9f, 0.027f, 0.024f, 10);
    GameObject& hand = addBone(forearm, "Hand", toGrip);
    AddHand(mesh, side);
    return hand;
}

GameObject& AddGrip(GameObject& wheel, float side) {
    // The wheel's z axis points at the driver, so its positive x is on the driver's left. For side
    // -1 the turn of -68 degrees puts the grip 0.165 to that side and 0.067 above the hub.
    const Quat turn = Euler(0, 0, side * kGripDegrees);
    return wheel.CreateChild("Grip", turn * kUp * kWheelRadius, turn);
}

} // namespace

void AddDriverAtWheel(const CabinLayout& layout, CarInteriorGraphics& view) {
    // The column holds the tilt of about 17 degrees, and the wheel is its child, so steering is a
    // plain turn about the wheel's own z axis.
    GameObject& column = view.Owner().CreateChild("SteeringColumn", layout.steeringWheel, LookRotation({0, 0.3f, -1}));
    GameObject& wheel = column.CreateChild("SteeringWheel");
    wheel.AddComponent<MeshRenderer>(Resources::Cached<Mesh>("SteeringWheel", MakeSteeringWheel)).castShadows = false;
    view.steeringWheelProperties = {wheel, 0, kFullLockDegrees, AxisToRotate::Z};

    // Both are measured from the eye, so the driver fits every cabin. The chest ends up 0.32 above
    // the lap and 0.32 behind it.
    const Vec3 lap = layout.eye + Vec3{0, -0.6f, 0.3f}, shoulders = layout.eye + Vec3{0, -0.28f, -0.02f};
    GameObject& driver = view.Owner().CreateChild("Driver", lap);
    GameObject& chest = driver.CreateChild("Chest", shoulders - lap);
    Animator& animator =
        driver.AddComponent<Animator>(Resources::Cached<AnimatorController>("Driver", MakeDriverController));
    animator.bones = {chest};
    view.driverAnimator = animator;

    MeshBuilder mesh;
    std::vector<GameObject*> bones;
    DriverIKController& hands = driver.AddComponent<DriverIKController>();
    hands.wheelTransform = wheel;
    hands.leftIK = AddArm(chest, -1, mesh, bones);
    hands.rightIK = AddArm(chest, 1, mesh, bones);
    hands.leftHandPoint = hands.leftIKTarget = AddGrip(wheel, -1);
    hands.rightHandPoint = hands.rightIKTarget = AddGrip(wheel, 1);
    hands.leftFingerPoint = hands.leftHandPoint->CreateChild("Fingers", {0.5f, 0.2f, 0});
    hands.rightFingerPoint = hands.rightHandPoint->CreateChild("Fingers", {-0.5f, 0.2f, 0});

    SkinnedMeshRenderer& arms = driver.AddComponent<SkinnedMeshRenderer>(mesh.Build());
    arms.castShadows = false;
    // The order of this list has to match the indices that AddArm wrote into the vertices.
    arms.Bind(bones);
}

} // namespace fc::content::cars
