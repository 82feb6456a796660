/*
 * Turns a table of scooters, motorcycles and bicycles into templates, each built in full, rider
 * included, when its template runs. A row gives the sizes and paint, and its kind picks the
 * figures that all machines of that kind share. BuildTwoWheeler makes the rig first, then the
 * leaning body on it, the rider's poses, the lamps, and last the finished mesh. That order
 * matters: the body hangs its meshes on the rig's wheels, and the poses build on the grips and
 * pedals that the body has set on the bot.
 */
#include "content/traffic/TwoWheelers.h"

#include "content/cars/exterior/Lamps.h"
#include "content/traffic/Rider.h"
#include "content/traffic/TrafficRig.h"
#include "content/traffic/TrafficSounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/traffic/BicycleBot.h"
#include "game/traffic/RaycastWheelSimple.h"

#include <optional>

namespace fc::content::traffic {
namespace {

// The values index kKinds, so this order and the order of the rows there must stay the same.
enum class Kind { Scooter, Motorcycle, Bicycle };

// The scooter's angle tilts the seat itself; the other two go to the body pose used on the move,
// and half the biker's angle serves the pose at rest.
constexpr float kScooterLeanDegrees = 8, kBikerLeanDegrees = 20, kCyclistLeanDegrees = 24;

/// What each kind of machine is, whatever its size: its weight, engine, tyres and how its rider sits.
struct KindFigures {
    float frameWidth, mass;
    /// m/s against the drag, at full throttle.
    float flatOutSpeed;
    // Zero for a bicycle, which has no engine; its idleHz is filled only to keep the row complete.
    int cylinders;
    float idleHz;
    int layer;
    float tyreThickness;
    bool spoked;
    /// How far ahead of the axles' midpoint the pegs are; a bicycle's feet are on its pedals instead.
    std::optional<float> pegAhead;
    /// A scooter rider's seat is tilted for good; the others lean by their body pose.
    std::optional<float> seatLeanDegrees;
    // When empty, BuildRiderPoses skips the body and head poses altogether.
    std::optional<float> bodyLeanDegrees;
    RiderKit kit;
    // Also decides whether there is a horn, since BuildLamps is what sets its sound.
    bool lamps;
};

// Filled by position: a field added in the middle of KindFigures has to be added at the same place
// in each row.
constexpr KindFigures kKinds[] = {
    // Scooter
    {0.8f, 220, 21, 1, 38, GameLayers::botsLayer, 0.05f, false, 0.1f, kScooterLeanDegrees, std::nullopt,
     RiderKit::Helmet, true},
    // Motorcycle
    {0.8f, 220, 14, 2, 24, GameLayers::botsLayer, 0.05f, false, -0.05f, std::nullopt, kBikerLeanDegrees,
     RiderKit::Helmet, true},
    // Bicycle
    {0.6f, 90, 5, 0, 38, GameLayers::bycicleLayer, 0.02f, true, std::nullopt, std::nullopt, kCyclistLeanDegrees,
     RiderKit::Cyclist, false},
};

/// One row: the machine's size, paint and where its rider sits, in metres from the ground midway between the axles.
struct TwoWheeler {
    const char* path;
    Kind kind;
    float wheelbase, wheelRadius;
    // The seat's place along the machine, where forward is positive, so a negative seatBack lies
    // behind the midpoint of the axles.
    float seatHeight, seatBack;
    /// Where the grips are.
    float barHeight, barAhead;
    std::uint32_t paint;

    const KindFigures& Figures() const { return kKinds[static_cast<int>(kind)]; }
    Vec3 Seat() const { return {0, seatHeight, seatBack}; }
};

// These rows must live as long as the program may build from them, because the registered
// templates keep references to them and not copies.
constexpr TwoWheeler kMachines[] = {
    {"Bots/Motorcycle/Scooter", Kind::Scooter, 1.3f, 0.26f, 0.78f, -0.2f, 1.02f, 0.36f, 0x8FD3C8},
    {"Bots/Motorcycle/ScooterRed", Kind::Scooter, 1.3f, 0.26f, 0.78f, -0.2f, 1.02f, 0.36f, 0xC8332E},
    {"Bots/Motorcycle/Roadster", Kind::Motorcycle, 1.45f, 0.31f, 0.82f, -0.25f, 1.0f, 0.34f, 0x1F3A5F},
    {"Bots/Motorcycle/Tourer", Kind::Motorcycle, 1.55f, 0.32f, 0.86f, -0.3f, 1.08f, 0.32f, 0x2A2D31},
    {"Bots/Bycicle/CityBike", Kind::Bicycle, 1.05f, 0.34f, 0.92f, -0.25f, 1.05f, 0.36f, 0x2F5D46},
    {"Bots/Bycicle/RoadBike", Kind::Bicycle, 1.0f, 0.34f, 0.95f, -0.28f, 0.98f, 0.4f, 0xB3262B},
};

// Makes an empty child that serves only as a place and a direction. The position is relative to
// the parent, so the pose moves and turns with it.
GameObject& Pose(GameObject& parent, std::string name, Vec3 position) {
    return parent.CreateChild(std::move(name), position);
}

// Works out the measures the rig needs, with z forward and zero midway between the axles. For the
// scooter, axles at 0.65 and -0.65, a wheel of 0.26 and 0.05 to spare put the nose at 0.96 and the
// tail at -0.96. The height adds 0.85 for the rider above the seat, giving 1.63.
Frame FrameOf(const TwoWheeler& row) {
    const KindFigures& kind = row.Figures();
    const float front = row.wheelbase / 2, back = -row.wheelbase / 2, r = row.wheelRadius;
    Frame frame;
    frame.width = kind.frameWidth;
    frame.height = row.seatHeight + 0.85f;
    frame.nose = front + r + 0.05f;
    frame.tail = back - r - 0.05f;
    frame.clearance = r;
    frame.wheelRadius = r;
    // Both wheels stand on the centre line, so there is no distance between left and right.
    frame.track = 0;
    frame.axles = {front, back};
    frame.mass = kind.mass;
    frame.flatOutSpeed = kind.flatOutSpeed;
    frame.cylinders = kind.cylinders;
    frame.idleHz = kind.idleHz;
    frame.layer = kind.layer;
    return frame;
}

// The bot's class follows the kind, but all come back as ScooterBot; the later steps find the
// richer classes again with dynamic_cast.
ScooterBot& Rig(VehicleBuild& build, const TwoWheeler& row) {
    const Frame frame = FrameOf(row);
    switch (row.kind) {
        case Kind::Bicycle: return RigVehicle<BicycleBot>(build, frame);
        case Kind::Motorcycle: return RigVehicle<MotorcycleBot>(build, frame);
        // Leaves the switch for the return below, so the function ends in a return whatever the
        // value.
        case Kind::Scooter: break;
    }
    return RigVehicle<ScooterBot>(build, frame);
}

/// A spoked or solid wheel on its graphic object.
void AddTwoWheel(VehicleBuild& build, GameObject& graphic, const TwoWheeler& row) {
    auto scope = build.mesh.Scoped();
    MeshBuilder& mesh = build.InBone(graphic).SetPaint(0);
    const float r = row.wheelRadius;
    mesh.SetColor(Color::Hex(0x1C1C1E)).SetGloss(0.1f);
    // The quarter turn about z stands the ring upright in the direction of travel, with its axle
    // along x like the solid wheel's disc.
    mesh.Push().Rotate({0, 0, 90});
    mesh.Torus({}, r - 0.035f, row.Figures().tyreThickness, 14, 5);
    mesh.Pop();
    mesh.SetColor(Color::Hex(0xA8ACB2)).SetGloss(0.6f);
    if (row.Figures().spoked) {
        // Each beam crosses the whole wheel through the hub, so six of them, 30 degrees apart from
        // 0 to 150, look like twelve spokes.
        for (int spoke = 0; spoke < 6; ++spoke) {
            const float angle = static_cast<float>(spoke) * kPi / 6;
            const Vec3 out{0, std::sin(angle) * (r - 0.05f), std::cos(angle) * (r - 0.05f)};
            mesh.Beam(-out, out, {0.008f, 0.008f});
        }
    } else {
        mesh.Cylinder({-0.04f, 0, 0}, {0.04f, 0, 0}, r * 0.62f, r * 0.62f, 8);
    }
}

/// A bicycle's tubes, saddle, crank and pedals.
void BicycleFrame(VehicleBuild& build, BicycleBot& bike, GameObject& pivot, const TwoWheeler& row) {
    const float back = -row.wheelbase / 2, r = row.wheelRadius;
    const Vec3 seat = row.Seat();
    const Vec3 head{0, row.barHeight - 0.1f, row.barAhead + 0.05f};
    const Vec3 crankAt{0, r * 0.9f, -0.05f};
    // Draws on whatever bone the builder is set to, so BuildBody has to select the pivot before
    // calling this.
    MeshBuilder& mesh = build.mesh;
    mesh.SetColor(Color::Hex(row.paint)).SetGloss(0.7f);
    // The first tube runs from the rear axle through the crank up to the saddle, the second from
    // the saddle to the steering head and back down to the crank, and the third closes the rear
    // triangle.
    mesh.Tube({{0, r, back}, crankAt, seat - Vec3{0, 0.05f, 0}}, 0.02f, 0.02f, 5);
    mesh.Tube({seat - Vec3{0, 0.1f, 0}, head, crankAt}, 0.022f, 0.022f, 5);
    mesh.Tube({{0, r, back}, seat - Vec3{0, 0.12f, 0}}, 0.016f, 0.016f, 5);
    mesh.SetColor(Color::Hex(0x222326)).Box(seat + Vec3{0, 0.02f, 0}, {0.12f, 0.05f, 0.24f});
    // The pedals are children of the crank, so turning this one object carries both of them round.
    GameObject& crank = Pose(pivot, "Crank", crankAt);
    bike.pedals = crank;
    for (const float side : {-1.0f, 1.0f}) {
        // Using the side for the height as well sets the arms half a turn apart: the left one
        // starts 0.17 below the crank and the right one 0.17 above it.
        const Vec3 arm{side * 0.09f, side * 0.17f, 0};
        GameObject& pedal = Pose(crank, side < 0 ? "PedalLeft" : "PedalRight", arm);
        {
            auto scope = build.mesh.Scoped();
            build.InBone(crank).SetColor(Color::Hex(0x6D6F73)).SetGloss(0.5f);
            build.mesh.Beam({side * 0.07f, 0, 0}, arm, {0.02f, 0.03f});
        }
        {
            auto scope = build.mesh.Scoped();
            build.InBone(pedal).SetColor(Color::Hex(0x1B1C1F)).Box({side * 0.05f, 0, 0}, {0.1f, 0.02f, 0.08f});
        }
        // The foot's place goes round with the pedal, just above it. This fills the same fields
        // that the pegs fill on a motor machine.
        GameObject& onPedal = Pose(pedal, "FootOnPedal", {side * 0.05f, 0.04f, 0});
        (side < 0 ? bike.leftFootPositionOnMove : bike.rightFootPositionOnMove) = onPedal;
    }
}

/// A scooter's shell or a motorcycle's tank, engine and exhaust, and the saddle.
void MotorBodywork(MeshBuilder& mesh, const TwoWheeler& row) {
    const float front = row.wheelbase / 2, back = -row.wheelbase / 2, r = row.wheelRadius;
    const Color paint = Color::Hex(row.paint);
    mesh.SetColor(paint).SetGloss(0.9f);
    if (row.kind == Kind::Scooter) {
        mesh.BevelledBox({0, r + 0.12f, -0.05f}, {0.34f, 0.1f, row.wheelbase * 0.75f}, 0.04f);
        mesh.BevelledBox({0, r + 0.25f, back + 0.3f}, {0.4f, 0.38f, 0.65f}, 0.1f);
        // The leg shield is sized from the bar: with grips at 1.02 it is 0.765 tall about a centre
        // at 0.632, so it ends just below them at about 1.015.
        mesh.BevelledBox({0, row.barHeight * 0.62f, front - 0.12f}, {0.36f, row.barHeight * 0.75f, 0.16f}, 0.06f);
    } else {
        mesh.BevelledBox({0, r + 0.45f, front - 0.5f}, {0.3f, 0.22f, 0.55f}, 0.08f);
        mesh.SetColor(Color::Hex(0x2A2B2E)).SetGloss(0.3f);
        mesh.BevelledBox({0, r + 0.12f, 0}, {0.3f, 0.32f, 0.55f}, 0.05f);
        // The exhaust is on the right side only and ends 0.1 behind the rear axle.
        mesh.SetColor(Color::Hex(0xA8ACB2))
            .SetGloss(0.8f)
            .Tube({{0.14f, r * 0.6f, 0.1f}, {0.16f, r * 0.5f, back - 0.1f}}, 0.04f, 0.045f, 6);
        mesh.SetColor(paint).SetGloss(0.9f).BevelledBox({0, r + 0.36f, back + 0.15f}, {0.24f, 0.12f, 0.5f}, 0.04f);
    }
    mesh.SetColor(Color::Hex(0x1B1C1F))
        .SetGloss(0.2f)
        .BevelledBox(row.Seat() + Vec3{0, -0.02f, 0}, {0.28f, 0.08f, 0.5f}, 0.03f);
}

/// The wheels, and all that leans from the pivot on the ground between them: frame or bodywork, fork and handlebar.
GameObject& BuildBody(VehicleBuild& build, ScooterBot& scooter, GameObject& root, const TwoWheeler& row) {
    const float front = row.wheelbase / 2, r = row.wheelRadius;
    for (const Ref<RaycastWheelSimple>& wheel : scooter.wheelsScript)
        AddTwoWheel(build, wheel->Owner().Child(0), row);

    // The pivot lies on the ground, so a lean swings the machine and rider about the line where
    // the tyres touch the road. The wheels' meshes hang on the rig's own objects instead.
    GameObject& pivot = root.CreateChild("Lean");
    scooter.rotationPivot = pivot;
    MeshBuilder& mesh = build.OnBone(pivot).SetPaint(0);
    // Rig creates a BicycleBot for the Bicycle kind alone, so the cast tells the two sorts of body
    // apart and also gives access to the pedal fields.
    if (auto* bike = dynamic_cast<BicycleBot*>(&scooter))
        BicycleFrame(build, *bike, pivot, row);
    else
        MotorBodywork(mesh, row);
    // The fork and handlebar turn with the steering.
    GameObject& bar = Pose(pivot, "SteeringBar", {0, row.barHeight, row.barAhead});
    scooter.steeringBar = bar;
    {
        auto scope = build.mesh.Scoped();
        build.InBone(bar).SetPaint(0).SetColor(Color::Hex(0x2A2B2E)).SetGloss(0.6f);
        build.mesh.Beam({-0.3f, 0, 0}, {0.3f, 0, 0}, {0.025f, 0.025f});
        // The fork is drawn in the bar's own space, so the front axle is given relative to the
        // grips: for the scooter, 0.76 down and 0.29 ahead.
        build.mesh.Beam({0, 0, 0}, {0, r - row.barHeight, front - row.barAhead}, {0.035f, 0.035f});
    }
    // Children of the bar, so the hands swing with the steering. BuildRiderPoses also reaches the
    // bar through their parent.
    scooter.leftHandTarget = Pose(bar, "LeftGrip", {-0.27f, 0.02f, 0});
    scooter.rightHandTarget = Pose(bar, "RightGrip", {0.27f, 0.02f, 0});
    return pivot;
}

/// The rider's seat and the poses of his feet, body, head and hands.
void BuildRiderPoses(ScooterBot& scooter, GameObject& pivot, const TwoWheeler& row) {
    const KindFigures& kind = row.Figures();
    const Vec3 seat = row.Seat();
    scooter.ragdollHolder = Pose(pivot, "Seat", seat);
    if (kind.seatLeanDegrees)
        scooter.ragdollHolder->SetLocalEulerAngles({*kind.seatLeanDegrees, 0, 0});
    // The same height as a bicycle's crank, so the resting foot targets are level with it.
    const float pegY = row.wheelRadius * 0.9f;
    scooter.leftFootTarget = Pose(pivot, "LeftFootTarget", {-0.14f, pegY, 0});
    scooter.rightFootTarget = Pose(pivot, "RightFootTarget", {0.14f, pegY, 0});
    // A bicycle must skip this: BicycleFrame has already set these fields to the pedals, and pegs
    // would take the rider's feet off them.
    if (kind.pegAhead) {
        scooter.leftFootPositionOnMove = Pose(pivot, "LeftPeg", {-0.16f, pegY, *kind.pegAhead});
        scooter.rightFootPositionOnMove = Pose(pivot, "RightPeg", {0.16f, pegY, *kind.pegAhead});
    }
    // At a stop the feet go out to the sides and down to the road, 0.25 ahead of the seat; on the
    // scooter that is 0.05 ahead of the midpoint.
    scooter.leftFootPositionOnStay = Pose(pivot, "LeftFootDown", {-0.42f, 0.04f, row.seatBack + 0.25f});
    scooter.rightFootPositionOnStay = Pose(pivot, "RightFootDown", {0.42f, 0.04f, row.seatBack + 0.25f});
    // Both conditions are needed: the bot must have the body and head fields, and the kind must
    // have an angle to read below.
    if (auto* motorcycle = dynamic_cast<MotorcycleBot*>(&scooter); motorcycle && kind.bodyLeanDegrees) {
        GameObject& body = Pose(pivot, "BodyTarget", seat);
        motorcycle->bodyTarget = body;
        motorcycle->bodyPositionOnMove = Pose(pivot, "BodyOnMove", seat);
        motorcycle->bodyPositionOnStay = Pose(pivot, "BodyOnStay", seat + Vec3{0, 0.02f, -0.03f});
        motorcycle->bodyPositionOnMove->SetLocalEulerAngles({*kind.bodyLeanDegrees, 0, 0});
        // Half the biker's lean, 10 degrees, whatever the kind, while the pose on the move takes
        // the angle from the kind's own row.
        motorcycle->bodyPositionOnStay->SetLocalEulerAngles({kBikerLeanDegrees / 2, 0, 0});
        // The head's poses lie 3 metres ahead of the seat, so they are points to face and not
        // places for the head. The one at rest is 0.8 to the right, which turns the gaze aside.
        motorcycle->headTarget = Pose(pivot, "HeadTarget", seat + Vec3{0, 0.8f, 3});
        motorcycle->headPositionOnMove = Pose(pivot, "HeadOnMove", seat + Vec3{0, 0.6f, 3});
        motorcycle->headPositionOnStay = Pose(pivot, "HeadOnStay", seat + Vec3{0.8f, 0.8f, 3});
    }
    // The steering poses have to be made before the hands change parent. They are put on the bar
    // by way of the hands' parent, which afterwards is the pivot, where the same offsets would
    // land near the ground.
    if (auto* bike = dynamic_cast<BicycleBot*>(&scooter)) {
        bike->leftSteerPosition = scooter.leftHandTarget->Parent()->CreateChild("LeftSteer", {-0.27f, 0.02f, 0});
        bike->rightSteerPosition = scooter.rightHandTarget->Parent()->CreateChild("RightSteer", {0.27f, 0.02f, 0});
        bike->leftBlinkPosition = Pose(pivot, "LeftSignal", seat + Vec3{-0.75f, 0.48f, 0.05f});
        bike->rightBlinkPosition = Pose(pivot, "RightSignal", seat + Vec3{0.75f, 0.48f, 0.05f});
        // The hands follow their poses rather than the bar, so they are free to signal.
        bike->leftHandTarget->SetParent(&pivot, Keep::WorldPose);
        // Keeping the world pose leaves the hand on its grip as it changes parent; its old local
        // offset would be wrong under the pivot.
        bike->rightHandTarget->SetParent(&pivot, Keep::WorldPose);
    }
    scooter.manInCar = Riders(kind.kit);
}

/// Head, tail and brake lamps and the blinkers of a motor machine, and its horn.
void BuildLamps(VehicleBuild& build, ScooterBot& scooter, GameObject& pivot, const TwoWheeler& row) {
    const float back = -row.wheelbase / 2, r = row.wheelRadius;
    GameObject& lamps = pivot.CreateChild("Lamps");
    const Vec3 headlamp{0, row.barHeight - 0.08f, row.barAhead + 0.1f}, tailLamp{0, r + 0.45f, back - 0.05f};
    scooter.frontLights =
        build.AddLamp(lamps, "FrontLights", {{headlamp, {0.14f, 0.1f}, kForward}}, cars::kHeadlampLight, 0.6f, 0.6f);
    // The tail and brake lamps share one spot, and the tail light is scaled to 0.85, so braking
    // shows as a brighter lamp in the same place.
    scooter.backLights = build.AddLamp(lamps, "BackLights", {{tailLamp, {0.12f, 0.06f}, -kForward}},
                                       cars::kTailLight.Scaled(0.85f), 0.3f, 0.3f);
    scooter.brakeLights =
        build.AddLamp(lamps, "BrakeLights", {{tailLamp, {0.12f, 0.06f}, -kForward}}, cars::kTailLight, 0.5f, 0.45f);
    for (const float side : {-1.0f, 1.0f}) {
        // One object holds the front and the rear blinker of a side, so the two are switched
        // together.
        GameObject& blinker = build.AddLamp(lamps, side < 0 ? "BlinkerLeft" : "BlinkerRight",
                                            {{headlamp + Vec3{side * 0.22f, -0.05f, 0}, {0.05f, 0.05f}, kForward},
                                             {tailLamp + Vec3{side * 0.16f, 0, 0}, {0.05f, 0.05f}, -kForward}},
                                            cars::kBlinkerLight, 0.4f, 0.4f);
        (side < 0 ? scooter.blinkerLeftLights : scooter.blinkerRightLights) = blinker;
    }
    scooter.hornSound = HornClip(520);
}

void BuildTwoWheeler(GameObject& root, const TwoWheeler& row) {
    VehicleBuild build(root);
    ScooterBot& scooter = Rig(build, row);
    GameObject& pivot = BuildBody(build, scooter, root, row);
    BuildRiderPoses(scooter, pivot, row);
    if (row.Figures().lamps)
        BuildLamps(build, scooter, pivot, row);
    // Finish comes after the wheels, body and lamps have all added their shapes to the build.
    scooter.bodyRenderer = &build.Finish();
    scooter.botAvailabilityInCity = EveryCity();
}

} // namespace

// The reference captured is to the table's own element, not to a copy in the loop, so it still
// holds when the template is built later.
void RegisterTwoWheelers() {
    for (const TwoWheeler& row : kMachines)
        RegisterTemplate(row.path, [&row](GameObject& root) { BuildTwoWheeler(root, row); });
}

} // namespace fc::content::traffic
