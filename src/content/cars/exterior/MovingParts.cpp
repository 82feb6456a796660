/*
 * Builds the parts of a car that move: passenger doors, pop-up lamps, an active wing and wipers.
 * The doors, lids and wing follow one pattern: begin a bone at the pivot, add geometry in car
 * space, end the bone, then give the object to the view or a component that moves it. Shapes are
 * made for the right half and mirrored for the left. The wipers are plain child objects instead,
 * placed by probing the windscreen.
 */
#include "content/cars/exterior/MovingParts.h"

#include "content/cars/body/Marks.h"
#include "content/cars/body/ShutLines.h"
#include "content/cars/exterior/Fittings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/physics/aero/BrakeOnlyElaron.h"
#include "game/vehicle/physics/aero/LiftElaron.h"
#include "game/vehicle/view/DoorAnimationAssignedManually.h"

namespace fc::content::cars {
namespace {

// The door is fully open from 0.6 s, starts to close at 2.2 s and is shut at 2.8 s.
constexpr float kDoorSwingDegrees = 62;
constexpr float kDoorOpenSeconds = 0.6f, kDoorClosingSeconds = 2.2f, kDoorShutSeconds = 2.8f;
/// The passengers' animations are made for these two.
constexpr float kTriggerToSeatMetres = 0.9f, kHipAboveRootMetres = 0.3f;

// Each swing state runs once and falls back to "Shut". Entering and leaving share the same motion;
// left and right differ in sign, because a door hinged at its front edge needs opposite turns to
// swing outwards.
AnimatorController MakeDoorController() {
    AnimatorController controller{{{.name = "Shut"}}};
    const auto addSwing = [&](const std::string& name, float outwards) {
        const auto swing = [outwards](AnimationSample& sample) {
            // At 0.3 s the door is half open, 31 degrees; at 2.5 s the second factor is 1 - 0.25,
            // so 46.5 degrees. The square makes it close slowly at first and fastest at the end.
            // InverseLerp must stay at 0 before the closing starts, since a squared negative would
            // close the door too.
            const float open = SmoothStep(0, kDoorOpenSeconds, sample.time) *
                               (1 - Square(InverseLerp(kDoorClosingSeconds, kDoorShutSeconds, sample.time)));
            sample.pose[0].rotation = AngleAxis(outwards * kDoorSwingDegrees * open, kUp);
        };
        controller.states.push_back({.name = name, .length = kDoorShutSeconds, .sample = swing});
        controller.transitions.push_back({.from = name, .to = "Shut", .atEnd = true});
    };
    addSwing("DoorInLeft", 1);
    addSwing("DoorOutLeft", 1);
    addSwing("DoorInRight", -1);
    addSwing("DoorOutRight", -1);
    return controller;
}

// `rightLeaf` is the right-hand door for either side; `flip` mirrors each position to match.
void HangDoor(Coachwork& work, const Surface& rightLeaf, SideEnum side) {
    const Body& body = work.body;
    const CabinLayout::Door place = body.layout.doors.back();
    const Vec3 flip{side == SideEnum::Right ? 1 : -1, 1, 1};
    const std::string name = "Door" + EnumName(side);

    // The pivot lies at the door's front edge, 2 cm inside the body's side.
    const Vec3 pivot = flip * Vec3{body.shape.HalfWidthAt(place.front) - 0.02f, 0, place.front};
    GameObject& hinge = work.BeginBone(name, pivot);
    work.Add(side == SideEnum::Right ? rightLeaf : rightLeaf.Mirrored());
    work.EndBone();
    Animator& animator =
        hinge.AddComponent<Animator>(Resources::Cached<AnimatorController>("CarDoor", MakeDoorController));
    animator.bones = {hinge};
    hinge.AddComponent<DoorAnimationAssignedManually>();

    const Vec3 hip = body.layout.passengerSeat;
    // The trigger and the seat hang from the root, not the hinge, so they stay put while the door
    // swings. The handle is a child of the hinge and moves with it.
    GameObject& trigger = work.root.CreateChild(name + "Trigger", flip * Vec3{hip.x + kTriggerToSeatMetres, 0, hip.z});
    trigger.SetLayer(GameLayers::carDoorTrigger);
    trigger.AddComponent<BoxCollider>(Vec3{0.5f, 1.6f, 0.5f}, flip * Vec3{0.15f, 0.9f, 0}).SetTrigger(true);
    // The passenger's root is 0.3 m below the hip but never under the ground: a hip at 0.45 gives
    // 0.15, one at 0.25 gives 0.
    const Vec3 seat{hip.x, std::max(hip.y - kHipAboveRootMetres, 0.0f), hip.z};
    work.view.carDoors.push_back(
        {.side = side,
         .carDoorTrigger = trigger,
         .doorHandle = hinge.CreateChild("Handle", flip * DoorHandle(body.shell, body.shape, place) - pivot),
         .sitPosition = work.root.CreateChild("Seat" + EnumName(side), flip * seat),
         .animation = animator});
}

/// The lid, and under it the wedge whose front is the lamp.
Surface PopUpPod(const Body& body, Vec3 hinge, Vec2 size, float liftDegrees) {
    // The lid is cut from the bonnet itself, so it follows its curve. It runs forward from the
    // hinge. A seam patch 8 mm larger on each side lies 3 mm lower and shows as the gap around it.
    const View above = PanelMap(body.shape, Panel::Bonnet).view;
    const Vec2 low{hinge.x - size.x / 2, hinge.z};
    Surface pod = body.shell.Copy(above, Region::Box(low, low + size)).Lift(0.006f);
    pod.Add(body.shell.Copy(above, Region::Box(low - 0.008f, low + size + 0.008f)).Set(Finish::Seam).Lift(0.003f));

    // The pod is modelled closed, with its lamp turned down by the lift angle. Opening undoes
    // exactly this turn, so the lens then faces straight ahead.
    const Quat stow = AngleAxis(liftDegrees, kRight);
    const auto top = [&](float x) { return body.shell.Probe(above, {x, hinge.z + size.y}).position; };
    // The wedge is 6 degrees deeper than the lift. When raised, its lower edge is still about 2.5
    // cm below the closed lid's line, so no gap opens under the lamp.
    const auto bottom = [&](float x) { return hinge + AngleAxis(liftDegrees + 6, kRight) * (top(x) - hinge); };
    const auto front = [&](Vec2 at, float out) {
        const float x = low.x + size.x * at.x;
        return Corner{Lerp(bottom(x), top(x), at.y) + stow * kForward * out, stow * kForward, {}};
    };
    const auto addPanel = [&](Vec2 from, Vec2 to, float out, Finish finish) {
        pod.faces.push_back({{front(from, out), front({to.x, from.y}, out), front(to, out), front({from.x, to.y}, out)},
                             Zone::Applied,
                             finish});
    };
    addPanel({0, 0}, {1, 1}, 0, Finish::Gloss);
    // The lens stands 8 mm proud of the painted front, or the two faces would coincide.
    addPanel({0.1f, 0.25f}, {0.9f, 0.85f}, 0.008f, Finish::Beam);
    for (const float x : {low.x, low.x + size.x}) {
        const Vec3 normal = kRight * Sign(x - hinge.x);
        pod.faces.push_back(
            {{{{x, hinge.y - 0.02f, hinge.z}, normal, {}}, {top(x), normal, {}}, {bottom(x), normal, {}}},
             Zone::Applied,
             Finish::Plastic});
    }
    return pod;
}

Vec3 OnWindscreen(const Body& body, float x, float metresUp) {
    const float edge = body.greenhouse.Foot()[4].x;
    const float z = body.shape.size.cabinFront - body.shape.design.screenBow * Square(x / edge) * 0.87f;
    // `metresUp` is measured along the sloping glass and turned into a distance in plan. With a
    // run of 0.6 and a rise of 0.45, going 0.5 m up moves the point 0.4 m back.
    const float rise = body.shape.design.height - body.shape.design.cowlY, run = body.shape.design.screenRun * 0.8f;
    // The shell is only the right half, so the probe uses the absolute x and the sign is put back
    // on the result.
    const Vec2 plan{std::abs(x), z - metresUp * run / std::hypot(run, rise)};
    const View screen = FromAbove().Only([](const Face& face) { return face.zone == Zone::Cabin; });
    return body.shell.Probe(screen, plan).position * Vec3{Sign(x), 1, 1};
}

} // namespace

void HangDoors(Coachwork& work, Surface shell) {
    // The leaf must be cut before the shell is added, or the door would also remain in the fixed
    // body. Whole() then has the opening on both sides, so a left leaf is needed in either case
    // below.
    const Surface leaf = TakeDoor(shell, work.body.shape, work.body.layout.doors.back());
    work.Add(shell.Whole());
    // With only two doors, the left one is the driver's.
    if (work.body.layout.doors.size() > 1)
        HangDoor(work, leaf, SideEnum::Left);
    else
        work.Add(leaf.Mirrored());
    HangDoor(work, leaf, SideEnum::Right);
}

Surface AddPopUpLamps(Coachwork& work) {
    constexpr Vec2 kLidMetres{0.32f, 0.24f};
    const BodyShape& shape = work.body.shape;
    const float lift = -work.view.lightLidAngle;
    // The hinge is the lid's rear edge. The lid reaches 0.24 m forward of it, which leaves 0.16 m
    // to the nose after bow and rake are allowed for. A negative rake is ignored.
    const Vec3 hinge =
        OnDeck(work.body, shape.halfWidth * 0.56f,
               shape.size.nose - shape.design.noseBow * 0.7f - std::max(shape.design.noseRake, 0.0f) - 0.4f);
    Surface pod = PopUpPod(work.body, hinge, kLidMetres, lift);

    work.view.mainLightsWithAnimation = true;
    work.view.rightLightObject = work.BeginBone("LidRight", hinge);
    work.Add(pod);
    work.view.leftLightObject = work.BeginBone("LidLeft", hinge * Vec3{-1, 1, 1});
    work.Add(pod.Mirrored());
    work.EndBone();

    // The lens is taken only after both lids have been added, so they keep theirs. It is turned to
    // the raised position because that is where the lit lamp is seen.
    const Quat raised = AngleAxis(-lift, kRight);
    return pod.Take([](const Face& face) { return face.finish == Finish::Beam; }).Edit([&](Corner& corner) {
        corner = {hinge + raised * (corner.position - hinge), raised * corner.normal, {}};
    });
}

void AddActiveWing(Coachwork& work) {
    const BodyDesign& design = work.body.shape.design;
    const bool tilts = design.Has("brakeWing");
    if (!tilts && !design.Has("liftWing"))
        return;
    const float chord = tilts ? 0.34f : 0.2f, halfSpan = work.body.shape.halfWidth * (tilts ? 0.76f : 0.62f);
    // The leading edge is one chord ahead of the deck's end, so the trailing edge meets it. This
    // edge is also the bone's pivot.
    const Vec3 edge = OnDeck(work.body, 0, DeckEnd(work.body) + chord) + kUp * (tilts ? 0.13f : 0.012f);

    GameObject& wing = work.BeginBone("Wing", edge);
    const MeshBuilder::Mark start = work.solid.Here();
    Use(work.solid.Push(), Finish::Gloss).Translate(edge);
    AddAerofoil(work.solid, halfSpan, chord);
    // The strut reaches 18.5 cm below the leading edge. A lifting wing rises to 15.2 cm above the
    // deck, so the strut's foot stays hidden. The mark was set before the half wing, so only the
    // wing is mirrored.
    work.solid.Box({halfSpan * 0.5f, -0.09f, -0.09f}, {0.02f, 0.19f, 0.07f}).Pop().MirrorX(start);
    work.EndBone();

    if (tilts) {
        work.view.Elaron = wing.AddComponent<BrakeOnlyElaron>();
    } else {
        LiftElaron& lift = wing.AddComponent<LiftElaron>();
        lift.localStartPosition = edge;
        lift.localEndPosition = edge + Vec3{0, 0.14f, -0.04f};
        work.view.Elaron = lift;
    }
}

void AddWipers(const Body& body, GameObject& parent, GenericCarGraphics& view) {
    constexpr float kSweepDegrees = 88;
    const BodyDesign& design = body.shape.design;
    const float length = std::min(0.56f, 0.68f * std::hypot(design.screenRun * 0.8f, design.height - design.cowlY));
    MeshBuilder arm;
    Dip(arm, Finish::Plastic).Beam({}, {length * 0.6f, 0, 0.012f}, {0.012f, 0.012f});
    arm.Beam({length * 0.22f, 0.008f, -0.004f}, {length, 0.008f, -0.004f}, {0.014f, 0.012f});
    const std::shared_ptr<Mesh> mesh = arm.Build();

    const auto add = [&](std::string name, float x) {
        // The arm swings in the plane through its pivot and the two ends of its tip's arc.
        const Vec3 pivot = OnWindscreen(body, x, 0.02f);
        const Vec3 parked = OnWindscreen(body, x + length, 0.04f) - pivot,
                   raised = OnWindscreen(body, x, length) - pivot;
        // Parked points right and raised points up the glass, so this normal points out of the
        // car. The mount's x axis follows the parked arm, so an angle of 0 is the parked position
        // and a positive turn about z sweeps up the screen.
        const Vec3 out = Normalized(Cross(parked, raised));
        GameObject& mount =
            parent.CreateChild(std::move(name), pivot + out * 0.026f, LookRotation(out, Cross(out, parked)));
        GameObject& blade = mount.CreateChild("Arm");
        blade.AddComponent<MeshRenderer>(mesh).castShadows = false;
        return NeedleProperties{blade, 0, kSweepDegrees, AxisToRotate::Z};
    };
    // Even at the greatest length of 0.56 m the parked arms do not overlap: they span -0.58 to
    // -0.02 and 0.02 to 0.58.
    view.wiperLeftProperties = add("WiperLeft", -0.58f);
    view.wiperRightProperties = add("WiperRight", 0.02f);
}

} // namespace fc::content::cars
