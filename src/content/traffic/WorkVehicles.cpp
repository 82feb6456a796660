/*
 * Builds buses, lorries, vans and emergency vehicles out of bevelled boxes and flat panes, each
 * from one table row, and registers a template for each. BuildWorkVehicle derives the shape from a
 * few lengths, measuring z from the middle of the vehicle with the nose at the positive end. It
 * draws the hull and glass first, then describes the same measures to the rig as a Frame, and then
 * fills the fields of the rigged bot with lamps, horn and renderer. The mesh is finished only
 * after the lamps and beacons have been added.
 */
#include "content/traffic/WorkVehicles.h"

#include "content/cars/exterior/Lamps.h"
#include "content/traffic/TrafficRig.h"
#include "content/traffic/TrafficSounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/traffic/CarBot.h"

namespace fc::content::traffic {
namespace {

/// A vehicle of boxes: a cab in front and a body behind, in the proportions of one table row.
struct WorkVehicle {
    const char* path;
    float length, width, height;
    /// Of the cab, from the nose; equal to the length for a bus or a van.
    float cabLength, cabHeight;
    // Colours as 0xRRGGBB. The body's colour shows only where the cab is shorter than the vehicle.
    std::uint32_t body, cab, stripe;
    /// Windows down the sides of the body, as on a bus.
    bool sideWindows = false;
    /// Lamps on the roof: a light bar.
    bool beacons = false;
};

// Filled by position, with both flags false when left out, so a row with beacons has to spell out
// sideWindows first. The templates refer to these rows, which must therefore outlive them.
constexpr WorkVehicle kVehicles[] = {
    {"Bots/BigCar/CityBus", 11.5f, 2.5f, 3.1f, 11.5f, 3.1f, 0xE8E4D8, 0xE8E4D8, 0x1D6FB8, true},
    {"Bots/BigCar/DeliveryLorry", 7.4f, 2.35f, 3.2f, 2.1f, 2.5f, 0xF2F2F0, 0x2E5E9E, 0xC8332E},
    {"Bots/BigCar/PanelVan", 5.3f, 2.0f, 2.35f, 5.3f, 2.35f, 0xD8DADC, 0xD8DADC, 0x3A3F45},
    {"Bots/BigCar/BoxVan", 6.2f, 2.1f, 2.8f, 1.9f, 2.3f, 0xF4F1E8, 0xB7322C, 0x5A5F66},
    {"Bots/SpecialCar/Ambulance", 5.9f, 2.1f, 2.7f, 1.9f, 2.3f, 0xF6F6F2, 0xF6F6F2, 0xD8262B, false, true},
    {"Bots/SpecialCar/FireEngine", 8.4f, 2.5f, 3.1f, 2.6f, 2.9f, 0xC81E1E, 0xC81E1E, 0xEDEDED, false, true},
    {"Bots/SpecialCar/RefuseLorry", 8.0f, 2.5f, 3.2f, 2.2f, 2.7f, 0x3E7D3A, 0xE8E6DC, 0x2F2F2F},
};

// A point on the centre plane; note that the length comes before the height.
Vec3 Mid(float along, float up) {
    return {0, up, along};
}

// Takes a box by its ends along and up, lower value first, and always centres it across the
// vehicle. A box off the centre line needs a transform pushed round the call, as the side bands
// have.
void AddBox(MeshBuilder& mesh, float zFrom, float zTo, float yFrom, float yTo, float width, Color color, float gloss) {
    mesh.SetColor(color).SetGloss(gloss).SetPaint(0);
    mesh.BevelledBox(Mid((zFrom + zTo) / 2, (yFrom + yTo) / 2), {width, yTo - yFrom, zTo - zFrom}, 0.06f);
}

/// Dark panes laid on a side or an end.
void AddPane(MeshBuilder& mesh, Vec3 centre, Vec3 facing, Vec2 size) {
    // The pane's width runs along the vehicle on a side and across it on an end, so the facing
    // decides which way size.x is laid.
    const Vec3 across = std::abs(facing.x) > 0.5f ? kForward : kRight;
    const Vec3 right = across * (size.x / 2), up = kUp * (size.y / 2);
    // Lifted 15 mm off the panel, since two surfaces in the same plane would flicker through each
    // other.
    const Vec3 c = centre + facing * 0.015f;
    mesh.SetColor(Color::Hex(0x1A2430)).SetGloss(1).SetPaint(0);
    mesh.Polygon({c - right - up, c - right + up, c + right + up, c + right - up}, facing);
}

void BuildWorkVehicle(GameObject& root, const WorkVehicle& row) {
    VehicleBuild build(root);
    const float nose = row.length / 2, tail = -row.length / 2;
    // Vehicles over 7 metres get the large wheel: the 7.4 lorry has 0.5 and a floor at 0.55, the
    // 6.2 van 0.38 and a floor at about 0.42.
    const float wheelRadius = row.length > 7 ? 0.5f : 0.38f;
    const float floor = wheelRadius * 1.1f;
    MeshBuilder& mesh = build.OnBody();

    const float cabEnd = nose - row.cabLength;
    AddBox(mesh, cabEnd, nose, floor, row.cabHeight, row.width, Color::Hex(row.cab), 0.8f);
    // A full-length cab is already the whole hull. Otherwise a gap of 0.08 parts the two: the
    // delivery lorry's cab ends at 1.6 and its body starts at 1.52.
    if (row.cabLength < row.length)
        AddBox(mesh, tail, cabEnd - 0.08f, floor, row.height, row.width, Color::Hex(row.body), 0.5f);
    // Chassis, bumpers and the band along the sides.
    AddBox(mesh, tail + 0.2f, nose - 0.2f, wheelRadius * 0.5f, floor + 0.05f, row.width * 0.8f, Color::Hex(0x222326),
           0.1f);
    AddBox(mesh, nose - 0.12f, nose + 0.08f, floor - 0.15f, floor + 0.35f, row.width + 0.04f, Color::Hex(0x2A2B2E),
           0.2f);
    AddBox(mesh, tail - 0.08f, tail + 0.12f, floor - 0.15f, floor + 0.35f, row.width + 0.04f, Color::Hex(0x2A2B2E),
           0.2f);
    {
        auto scope = mesh.Scoped();
        for (const float side : {-1.0f, 1.0f}) {
            // Half the band's thickness of 0.01 is added to the half width, so its inner face lies
            // flush with the side.
            mesh.Push().Translate({side * (row.width / 2 + 0.005f), 0, 0});
            AddBox(mesh, tail + 0.1f, nose - 0.1f, floor + 0.55f, floor + 0.8f, 0.01f, Color::Hex(row.stripe), 0.6f);
            mesh.Pop();
        }
    }
    // Windscreen, cab side windows, a rear window where the cab runs the whole length and, on a bus, the long row of
    // windows.
    const float glassTop = row.cabHeight - 0.2f, glassBottom = std::max(floor + 0.9f, row.cabHeight - 1.1f);
    // The glass ends 0.2 below the cab's roof and is up to 0.9 tall, but never starts less than
    // 0.9 above the floor. The lorry's cab of 2.5 would put the lower edge at 1.4, so the floor's
    // limit raises it to 1.45.
    AddPane(mesh, {0, (glassTop + glassBottom) / 2, nose}, kForward, {row.width - 0.3f, glassTop - glassBottom});
    for (const float side : {-1.0f, 1.0f}) {
        const float paneLength = std::min(row.cabLength - 0.4f, 1.3f);
        AddPane(mesh, {side * row.width / 2, (glassTop + glassBottom) / 2, nose - 0.25f - paneLength / 2},
                kRight * side, {paneLength, glassTop - glassBottom});
        // On the bus the centres run from 3.55 down to -3.7, six a side. A step of 1.45 with panes
        // of 1.25 leaves pillars of 0.2, and the start at 2.2 behind the nose clears the cab's own
        // window.
        if (row.sideWindows)
            for (float z = nose - 2.2f; z > tail + 1.2f; z -= 1.45f)
                AddPane(mesh, {side * row.width / 2, (glassTop + glassBottom) / 2, z}, kRight * side,
                        {1.25f, glassTop - glassBottom});
    }
    if (row.cabLength >= row.length)
        AddPane(mesh, {0, (glassTop + glassBottom) / 2 + 0.1f, tail}, -kForward,
                {row.width - 0.5f, (glassTop - glassBottom) * 0.7f});

    Frame frame;
    frame.width = row.width;
    frame.height = row.height;
    frame.nose = nose;
    frame.tail = tail;
    frame.clearance = floor;
    frame.wheelRadius = wheelRadius;
    frame.wheelWidth = 0.3f;
    frame.track = row.width - 0.35f;
    // The overhang is a fifth of the length but has a minimum: the bus has axles at 3.45 and
    // -3.45, while the 5.3 van's front overhang is raised from 1.06 to 1.1.
    frame.axles = {nose - std::max(1.1f, row.length * 0.2f), tail + std::max(1.0f, row.length * 0.2f)};
    // Weight grows with length alone, 900 a metre: 10350 for the bus.
    frame.mass = row.length * 900;
    frame.flatOutSpeed = 18;
    frame.cylinders = 6;
    frame.idleHz = 22;

    RoadVehicle& vehicle = RigVehicle<CarBot>(build, frame);
    GameObject& lamps = root.CreateChild("Lamps");
    const float lampY = floor + 0.45f, sideX = row.width / 2 - 0.3f;
    vehicle.frontLights = build.AddLamp(
        lamps, "FrontLights",
        {{{-sideX, lampY, nose}, {0.3f, 0.18f}, kForward}, {{sideX, lampY, nose}, {0.3f, 0.18f}, kForward}},
        cars::kHeadlampLight, 0.6f, 0.8f);
    // Tail and brake lamps share these spots, so braking brightens the same lamp.
    const std::vector<LampSpot> rear{{{-sideX, lampY, tail}, {0.22f, 0.3f}, -kForward},
                                     {{sideX, lampY, tail}, {0.22f, 0.3f}, -kForward}};
    vehicle.backLights = build.AddLamp(lamps, "BackLights", rear, cars::kTailLight.Scaled(0.85f), 0.35f, 0.35f);
    vehicle.brakeLights = build.AddLamp(lamps, "BrakeLights", rear, cars::kTailLight, 0.55f, 0.6f);
    vehicle.blinkerLeftLights = build.AddLamp(lamps, "BlinkerLeft",
                                              {{{-sideX - 0.2f, lampY + 0.05f, nose}, {0.12f, 0.12f}, kForward},
                                               {{-sideX - 0.2f, lampY + 0.3f, tail}, {0.12f, 0.12f}, -kForward}},
                                              cars::kBlinkerLight, 0.45f, 0.6f);
    vehicle.blinkerRightLights = build.AddLamp(lamps, "BlinkerRight",
                                               {{{sideX + 0.2f, lampY + 0.05f, nose}, {0.12f, 0.12f}, kForward},
                                                {{sideX + 0.2f, lampY + 0.3f, tail}, {0.12f, 0.12f}, -kForward}},
                                               cars::kBlinkerLight, 0.45f, 0.6f);
    if (row.beacons) {
        // Blue lamps always turning at the corners of the roof.
        auto scope = build.mesh.Scoped();
        // These are part of the body's mesh and glow by emission alone, so none of the vehicle's
        // lamp fields switches them. Half their height is 0.09, which rests them on the cab's
        // roof.
        build.OnBody().SetColor(Color::Hex(0x2A6BFF)).SetEmission(2).SetPaint(0);
        for (const float side : {-1.0f, 1.0f})
            build.mesh.Box({side * (row.width / 2 - 0.25f), row.cabHeight + 0.09f, nose - 0.5f}, {0.35f, 0.18f, 0.25f});
    }
    // The same 7 metre limit as for the wheels gives large vehicles the deeper horn.
    vehicle.hornSound = HornClip(row.length > 7 ? 260 : 340);
    vehicle.bodyRenderer = &build.Finish();
    vehicle.botAvailabilityInCity = EveryCity();
}

} // namespace

// Captures the table's element by reference, which stays valid after the loop.
void RegisterWorkVehicles() {
    for (const WorkVehicle& row : kVehicles)
        RegisterTemplate(row.path, [&row](GameObject& root) { BuildWorkVehicle(root, row); });
}

} // namespace fc::content::traffic
