#include "content/traffic/TwoWheelers.h"

#include "content/cars/exterior/Lamps.h"
#include "content/traffic/Rider.h"
#include "content/traffic/TrafficRig.h"
#include "content/traffic/TrafficSounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/traffic/BicycleBot.h"
#include "game/traffic/RaycastWheelSimple.h"

namespace fc::content::traffic {
namespace {

enum class Kind { Scooter, Motorcycle, Bicycle };

constexpr float kScooterLeanDegrees = 8, kBikerLeanDegrees = 20, kCyclistLeanDegrees = 24;

/// One row: the machine's size, paint and where its rider sits, in metres from the ground midway between the axles.
struct TwoWheeler {
    const char* path;
    Kind kind;
    float wheelbase, wheelRadius;
    float seatHeight, seatBack;
    /// Where the grips are.
    float barHeight, barAhead;
    std::uint32_t paint;
};

constexpr TwoWheeler kMachines[] = {
    {"Bots/Motorcycle/Scooter", Kind::Scooter, 1.3f, 0.26f, 0.78f, -0.2f, 1.02f, 0.36f, 0x8FD3C8},
    {"Bots/Motorcycle/ScooterRed", Kind::Scooter, 1.3f, 0.26f, 0.78f, -0.2f, 1.02f, 0.36f, 0xC8332E},
    {"Bots/Motorcycle/Roadster", Kind::Motorcycle, 1.45f, 0.31f, 0.82f, -0.25f, 1.0f, 0.34f, 0x1F3A5F},
    {"Bots/Motorcycle/Tourer", Kind::Motorcycle, 1.55f, 0.32f, 0.86f, -0.3f, 1.08f, 0.32f, 0x2A2D31},
    {"Bots/Bycicle/CityBike", Kind::Bicycle, 1.05f, 0.34f, 0.92f, -0.25f, 1.05f, 0.36f, 0x2F5D46},
    {"Bots/Bycicle/RoadBike", Kind::Bicycle, 1.0f, 0.34f, 0.95f, -0.28f, 0.98f, 0.4f, 0xB3262B},
};

GameObject& Pose(GameObject& parent, std::string name, Vec3 position) {
    return parent.CreateChild(std::move(name), position);
}

/// A spoked or solid wheel on its graphic object.
void AddTwoWheel(VehicleBuild& build, GameObject& graphic, const TwoWheeler& row) {
    auto scope = build.mesh.Scoped();
    MeshBuilder& mesh = build.InBone(graphic).SetPaint(0);
    const float r = row.wheelRadius;
    mesh.SetColor(Color::Hex(0x1C1C1E)).SetGloss(0.1f);
    mesh.Push().Rotate({0, 0, 90});
    mesh.Torus({}, r - 0.035f, row.kind == Kind::Bicycle ? 0.02f : 0.05f, 14, 5);
    mesh.Pop();
    mesh.SetColor(Color::Hex(0xA8ACB2)).SetGloss(0.6f);
    if (row.kind == Kind::Bicycle) {
        for (int spoke = 0; spoke < 6; ++spoke) {
            const float angle = static_cast<float>(spoke) * kPi / 6;
            const Vec3 out{0, std::sin(angle) * (r - 0.05f), std::cos(angle) * (r - 0.05f)};
            mesh.Beam(-out, out, {0.008f, 0.008f});
        }
    } else {
        mesh.Cylinder({-0.04f, 0, 0}, {0.04f, 0, 0}, r * 0.62f, r * 0.62f, 8);
    }
}

void BuildTwoWheeler(GameObject& root, const TwoWheeler& row) {
    VehicleBuild build(root);
    const bool bicycle = row.kind == Kind::Bicycle;
    const float front = row.wheelbase / 2, back = -row.wheelbase / 2, r = row.wheelRadius;

    Frame frame;
    frame.width = bicycle ? 0.6f : 0.8f;
    frame.height = row.seatHeight + 0.85f;
    frame.nose = front + r + 0.05f;
    frame.tail = back - r - 0.05f;
    frame.clearance = r;
    frame.wheelRadius = r;
    frame.track = 0;
    frame.axles = {front, back};
    frame.mass = bicycle ? 90 : 220;
    frame.flatOutSpeed = bicycle ? 5 : row.kind == Kind::Motorcycle ? 14 : 21;
    frame.cylinders = bicycle ? 0 : row.kind == Kind::Motorcycle ? 2 : 1;
    frame.idleHz = row.kind == Kind::Motorcycle ? 24 : 38;
    frame.layer = bicycle ? GameLayers::bycicleLayer : GameLayers::botsLayer;

    BicycleBot* bike = nullptr;
    ScooterBot* scooter = nullptr;
    MotorcycleBot* motorcycle = nullptr;
    if (bicycle)
        scooter = motorcycle = bike = &RigVehicle<BicycleBot>(build, frame);
    else if (row.kind == Kind::Motorcycle)
        scooter = motorcycle = &RigVehicle<MotorcycleBot>(build, frame);
    else
        scooter = &RigVehicle<ScooterBot>(build, frame);

    for (const Ref<RaycastWheelSimple>& wheel : scooter->wheelsScript)
        AddTwoWheel(build, wheel->Owner().Child(0), row);

    // Everything that leans hangs from the pivot, on the ground between the wheels.
    GameObject& pivot = root.CreateChild("Lean");
    scooter->rotationPivot = pivot;
    const Color paint = Color::Hex(row.paint);
    MeshBuilder& mesh = build.OnBone(pivot).SetPaint(0);
    const Vec3 seat{0, row.seatHeight, row.seatBack};
    const Vec3 head{0, row.barHeight - 0.1f, row.barAhead + 0.05f};
    if (bicycle) {
        const Vec3 crankAt{0, r * 0.9f, -0.05f};
        mesh.SetColor(paint).SetGloss(0.7f);
        mesh.Tube({{0, r, back}, crankAt, seat - Vec3{0, 0.05f, 0}}, 0.02f, 0.02f, 5);
        mesh.Tube({seat - Vec3{0, 0.1f, 0}, head, crankAt}, 0.022f, 0.022f, 5);
        mesh.Tube({{0, r, back}, seat - Vec3{0, 0.12f, 0}}, 0.016f, 0.016f, 5);
        mesh.SetColor(Color::Hex(0x222326)).Box(seat + Vec3{0, 0.02f, 0}, {0.12f, 0.05f, 0.24f});
        GameObject& crank = Pose(pivot, "Crank", crankAt);
        bike->pedals = crank;
        for (const float side : {-1.0f, 1.0f}) {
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
            GameObject& onPedal = Pose(pedal, "FootOnPedal", {side * 0.05f, 0.04f, 0});
            (side < 0 ? bike->leftFootPositionOnMove : bike->rightFootPositionOnMove) = onPedal;
        }
    } else {
        mesh.SetColor(paint).SetGloss(0.9f);
        if (row.kind == Kind::Scooter) {
            mesh.BevelledBox({0, r + 0.12f, -0.05f}, {0.34f, 0.1f, row.wheelbase * 0.75f}, 0.04f);
            mesh.BevelledBox({0, r + 0.25f, back + 0.3f}, {0.4f, 0.38f, 0.65f}, 0.1f);
            mesh.BevelledBox({0, row.barHeight * 0.62f, front - 0.12f}, {0.36f, row.barHeight * 0.75f, 0.16f}, 0.06f);
        } else {
            mesh.BevelledBox({0, r + 0.45f, front - 0.5f}, {0.3f, 0.22f, 0.55f}, 0.08f);
            mesh.SetColor(Color::Hex(0x2A2B2E)).SetGloss(0.3f);
            mesh.BevelledBox({0, r + 0.12f, 0}, {0.3f, 0.32f, 0.55f}, 0.05f);
            mesh.SetColor(Color::Hex(0xA8ACB2))
                .SetGloss(0.8f)
                .Tube({{0.14f, r * 0.6f, 0.1f}, {0.16f, r * 0.5f, back - 0.1f}}, 0.04f, 0.045f, 6);
            mesh.SetColor(paint).SetGloss(0.9f).BevelledBox({0, r + 0.36f, back + 0.15f}, {0.24f, 0.12f, 0.5f}, 0.04f);
        }
        mesh.SetColor(Color::Hex(0x1B1C1F))
            .SetGloss(0.2f)
            .BevelledBox(seat + Vec3{0, -0.02f, 0}, {0.28f, 0.08f, 0.5f}, 0.03f);
    }
    // The fork and handlebar turn with the steering.
    GameObject& bar = Pose(pivot, "SteeringBar", {0, row.barHeight, row.barAhead});
    scooter->steeringBar = bar;
    {
        auto scope = build.mesh.Scoped();
        build.InBone(bar).SetPaint(0).SetColor(Color::Hex(0x2A2B2E)).SetGloss(0.6f);
        build.mesh.Beam({-0.3f, 0, 0}, {0.3f, 0, 0}, {0.025f, 0.025f});
        build.mesh.Beam({0, 0, 0}, {0, r - row.barHeight, front - row.barAhead}, {0.035f, 0.035f});
    }
    scooter->leftHandTarget = Pose(bar, "LeftGrip", {-0.27f, 0.02f, 0});
    scooter->rightHandTarget = Pose(bar, "RightGrip", {0.27f, 0.02f, 0});

    // The rider and the poses of his feet and body.
    // A rider leans towards the bar: a scooter's for good, a motorcycle's or bicycle's by its body pose.
    scooter->ragdollHolder = Pose(pivot, "Seat", seat);
    if (!motorcycle)
        scooter->ragdollHolder->SetLocalEulerAngles({kScooterLeanDegrees, 0, 0});
    const float pegY = r * 0.9f;
    scooter->leftFootTarget = Pose(pivot, "LeftFootTarget", {-0.14f, pegY, 0});
    scooter->rightFootTarget = Pose(pivot, "RightFootTarget", {0.14f, pegY, 0});
    if (!bicycle) {
        scooter->leftFootPositionOnMove =
            Pose(pivot, "LeftPeg", {-0.16f, pegY, row.kind == Kind::Scooter ? 0.1f : -0.05f});
        scooter->rightFootPositionOnMove =
            Pose(pivot, "RightPeg", {0.16f, pegY, row.kind == Kind::Scooter ? 0.1f : -0.05f});
    }
    scooter->leftFootPositionOnStay = Pose(pivot, "LeftFootDown", {-0.42f, 0.04f, row.seatBack + 0.25f});
    scooter->rightFootPositionOnStay = Pose(pivot, "RightFootDown", {0.42f, 0.04f, row.seatBack + 0.25f});
    if (motorcycle) {
        GameObject& body = Pose(pivot, "BodyTarget", seat);
        motorcycle->bodyTarget = body;
        motorcycle->bodyPositionOnMove = Pose(pivot, "BodyOnMove", seat);
        motorcycle->bodyPositionOnStay = Pose(pivot, "BodyOnStay", seat + Vec3{0, 0.02f, -0.03f});
        motorcycle->bodyPositionOnMove->SetLocalEulerAngles({bicycle ? kCyclistLeanDegrees : kBikerLeanDegrees, 0, 0});
        motorcycle->bodyPositionOnStay->SetLocalEulerAngles({kBikerLeanDegrees / 2, 0, 0});
        motorcycle->headTarget = Pose(pivot, "HeadTarget", seat + Vec3{0, 0.8f, 3});
        motorcycle->headPositionOnMove = Pose(pivot, "HeadOnMove", seat + Vec3{0, 0.6f, 3});
        motorcycle->headPositionOnStay = Pose(pivot, "HeadOnStay", seat + Vec3{0.8f, 0.8f, 3});
    }
    if (bike) {
        bike->leftSteerPosition = scooter->leftHandTarget->Parent()->CreateChild("LeftSteer", {-0.27f, 0.02f, 0});
        bike->rightSteerPosition = scooter->rightHandTarget->Parent()->CreateChild("RightSteer", {0.27f, 0.02f, 0});
        bike->leftBlinkPosition = Pose(pivot, "LeftSignal", seat + Vec3{-0.75f, 0.48f, 0.05f});
        bike->rightBlinkPosition = Pose(pivot, "RightSignal", seat + Vec3{0.75f, 0.48f, 0.05f});
        // The hands follow their poses rather than the bar, so they are free to signal.
        bike->leftHandTarget->SetParent(&pivot, Keep::WorldPose);
        bike->rightHandTarget->SetParent(&pivot, Keep::WorldPose);
    }
    scooter->manInCar = Riders(bicycle ? RiderKit::Cyclist : RiderKit::Helmet);

    if (!bicycle) {
        GameObject& lamps = pivot.CreateChild("Lamps");
        const Vec3 headlamp{0, row.barHeight - 0.08f, row.barAhead + 0.1f}, tailLamp{0, r + 0.45f, back - 0.05f};
        scooter->frontLights = build.AddLamp(lamps, "FrontLights", {{headlamp, {0.14f, 0.1f}, kForward}},
                                             cars::kHeadlampLight, 0.6f, 0.6f);
        scooter->backLights = build.AddLamp(lamps, "BackLights", {{tailLamp, {0.12f, 0.06f}, -kForward}},
                                            cars::kTailLight.Scaled(0.85f), 0.3f, 0.3f);
        scooter->brakeLights =
            build.AddLamp(lamps, "BrakeLights", {{tailLamp, {0.12f, 0.06f}, -kForward}}, cars::kTailLight, 0.5f, 0.45f);
        for (const float side : {-1.0f, 1.0f}) {
            GameObject& blinker = build.AddLamp(lamps, side < 0 ? "BlinkerLeft" : "BlinkerRight",
                                                {{headlamp + Vec3{side * 0.22f, -0.05f, 0}, {0.05f, 0.05f}, kForward},
                                                 {tailLamp + Vec3{side * 0.16f, 0, 0}, {0.05f, 0.05f}, -kForward}},
                                                cars::kBlinkerLight, 0.4f, 0.4f);
            (side < 0 ? scooter->blinkerLeftLights : scooter->blinkerRightLights) = blinker;
        }
        scooter->hornSound = HornClip(520);
    }
    scooter->bodyRenderer = &build.Finish();
    scooter->botAvailabilityInCity = EveryCity();
}

} // namespace

void RegisterTwoWheelers() {
    for (const TwoWheeler& row : kMachines)
        RegisterTemplate(row.path, [&row](GameObject& root) { BuildTwoWheeler(root, row); });
}

} // namespace fc::content::traffic
