/*
 * Gives a traffic vehicle its working parts and gathers its visible ones into a single skinned
 * mesh. VehicleBuild keeps the mesh and the list of bones: drawing calls choose a bone, add
 * geometry to it, and Finish binds the list to the renderer. RigParts derives the rigid body,
 * collider, wheels, detectors, shadow and engine sound from a Frame and connects them to the
 * RoadVehicle. Wheels and lamps write into the shared mesh, so Finish comes after them.
 */
#include "content/traffic/TrafficRig.h"

#include "content/traffic/TrafficSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/effects/ContactShadow.h"
#include "engine/render/effects/Halo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"
#include "game/traffic/BotTrigger.h"
#include "game/traffic/RaycastWheelSimple.h"
#include "game/traffic/RoadVehicle.h"

namespace fc::content::traffic {
namespace {

/// Traffic has no brakes: this drag is what stops it at a light.
constexpr float kDragPerSecond = 8;
constexpr float kGravity = 9.81f;
/// The springs hold the body a little below the wheels' full radius.
constexpr float kRestCompression = 1.05f;
/// Seen ahead of the front bumper: room enough to stop without brakes from town speed.
constexpr float kDetectorLengthMetres = 6;
constexpr float kDetectorHeightMetres = 1.4f;
constexpr float kRearDetectorMetres = 1.2f;
constexpr float kBicycleDetectorWidthMetres = 1.6f;
constexpr float kFixedStep = 0.02f;
constexpr float kStopPointAheadMetres = 4;
/// How fast the throttle closes for a stop: coasting is the only braking, so it has to close quickly.
constexpr float kThrottleOffPerSecond = 8;

// The trigger gets a child object of its own so that its layer can differ from the hull's. The
// position places that object in the parent's space, and the centre then shifts the box relative
// to it.
GameObject& AddTrigger(GameObject& parent, std::string name, int layer, Vec3 position, Vec3 size, Vec3 centre,
                       RoadVehicle& vehicle, TriggerSide side, bool bicycles) {
    GameObject& object = parent.CreateChild(std::move(name), position);
    object.SetLayer(layer);
    object.AddComponent<BoxCollider>(size, centre).SetTrigger(true);
    BotTrigger& trigger = object.AddComponent<BotTrigger>();
    trigger.genericBot = vehicle;
    trigger.side = side;
    trigger.byicileDetector = bicycles;
    return object;
}

std::shared_ptr<Material> TrafficMaterial() {
    return Resources::Cached<Material>("Traffic_Body", [] {
        Material material("Traffic_Body");
        material.twoSided = true;
        return material;
    });
}

} // namespace

// A bone's index is its place in the list, in order of first use, with the root at 0. Vertices
// already added hold these indices, so entries may only be appended, never removed or reordered.
MeshBuilder& VehicleBuild::OnBone(GameObject& bone) {
    auto found = std::ranges::find(bones, &bone);
    if (found == bones.end())
        found = bones.insert(bones.end(), &bone);
    return mesh.SetBone(static_cast<int>(found - bones.begin()));
}

// Moves the builder to the bone's place in root space and then turns it, so that points are
// rotated about the bone's origin before they are shifted. The change stays in the builder;
// callers wrap this in a scope, as AddWheel does, or later shapes would be displaced too.
MeshBuilder& VehicleBuild::InBone(GameObject& bone) {
    OnBone(bone);
    mesh.Translate(root.InverseTransformPoint(bone.Position()));
    return mesh.RotateBy(Inverse(root.Rotation()) * bone.Rotation());
}

GameObject& VehicleBuild::AddLamp(GameObject& parent, std::string name, const std::vector<LampSpot>& spots, Color color,
                                  float haloStrength, float haloRadius) {
    GameObject& lamp = parent.CreateChild(std::move(name));
    auto scope = mesh.Scoped();
    OnBone(lamp).SetColor(color).SetEmission(3).SetGloss(0).SetPaint(0);
    Halo& halo = lamp.AddComponent<Halo>();
    for (const LampSpot& spot : spots) {
        // The patch needs a horizontal edge at right angles to its facing: a lamp that shines
        // sideways runs along the car, one that shines forwards or backwards runs across it.
        const Vec3 across = std::abs(spot.facing.x) > 0.5f ? kForward : kRight;
        // Lifted 12 mm along its facing, so that it does not lie in the same plane as a surface at
        // the spot's centre.
        const Vec3 centre = spot.centre + spot.facing * 0.012f;
        const Vec3 right = across * (spot.size.x / 2), up = kUp * (spot.size.y / 2);
        mesh.Polygon({centre - right - up, centre - right + up, centre + right + up, centre + right - up}, spot.facing);
        // At zero strength the patches are still drawn, but the halo gets no points.
        if (haloStrength > 0)
            halo.points.push_back(
                {centre + spot.facing * 0.05f, color.WithAlpha(haloStrength), haloRadius, spot.facing});
    }
    // Lamps start switched off; whoever lights one activates its object.
    lamp.SetActive(false);
    return lamp;
}

void VehicleBuild::AddWheel(GameObject& graphic, float radius, float width, Color hub) {
    // Restores the builder when the wheel is done, so that the tyre's transform and colours do not
    // carry over to the next part.
    auto scope = mesh.Scoped();
    InBone(graphic).SetPaint(0).SetGloss(0.1f).SetColor(Color::Hex(0x1C1C1E));
    const Vec3 half{width / 2, 0, 0};
    mesh.Cylinder(-half, half, radius, radius, 10, Shading::Smooth);
    mesh.SetColor(hub).SetGloss(0.5f);
    // A hub disc for each side, set slightly beyond the tyre's end: at a width of 0.22 the tyre
    // ends at 0.11 and the disc lies at 0.1122, so the two do not coincide.
    for (const float side : {-1.0f, 1.0f})
        mesh.Disc(half * side * 1.02f, kRight * side, radius * 0.62f, 8);
}

// Call this once, after the last geometry and bone have been added, since the mesh is built and
// the bones are bound here.
MeshRenderer& VehicleBuild::Finish() {
    GameObject& holder = root.CreateChild("Skin");
    auto& renderer = holder.AddComponent<SkinnedMeshRenderer>(mesh.Build(), TrafficMaterial());
    renderer.Bind(bones);
    return renderer;
}

void RigParts(VehicleBuild& build, const Frame& frame, RoadVehicle& vehicle) {
    GameObject& root = build.root;
    root.SetLayer(frame.layer);
    const int bodyLayer = frame.layer;

    Rigidbody& body = root.AddComponent<Rigidbody>(frame.mass);
    body.drag = kDragPerSecond;
    body.angularDrag = kDragPerSecond;
    // The body can still turn about the vertical axis to steer, but cannot pitch or roll. This
    // also keeps a two-wheeler upright.
    body.FreezeRotation({.x = true, .z = true});

    const float length = frame.nose - frame.tail;
    GameObject& hull = root.CreateChild("BodyCollider");
    hull.SetLayer(bodyLayer);
    // The hull's underside is kept at least 0.6 wheel radii above the road. With Frame's defaults
    // that is max(0.2, 0.192) = 0.2, so the box is 1.25 m high with its centre at 0.825 and ends
    // exactly at the roof height of 1.45.
    const float bottom = std::max(frame.clearance, frame.wheelRadius * 0.6f);
    vehicle.bodyCollider =
        &hull.AddComponent<BoxCollider>(Vec3{frame.width, frame.height - bottom, length},
                                        Vec3{0, (frame.height + bottom) / 2, (frame.nose + frame.tail) / 2});

    // A track of zero puts one wheel per axle on the middle line instead of a pair.
    const bool twoWheels = frame.track <= 0;
    const int wheelCount = static_cast<int>(frame.axles.size()) * (twoWheels ? 1 : 2);
    // Each wheel carries an equal share of the weight. For 1200 kg on four wheels this is 1200 x
    // 9.81 / 4 / 1.05, about 2803. The wheel count is the divisor, so a frame needs at least one
    // axle.
    const float spring = frame.mass * kGravity / static_cast<float>(wheelCount) / kRestCompression;
    for (std::size_t axle = 0; axle < frame.axles.size(); ++axle) {
        for (const float side : twoWheels ? std::vector{0.0f} : std::vector{-1.0f, 1.0f}) {
            // Only axles after the second get a number: "WheelFrontLeft", "WheelRearRight", then
            // "WheelRearRight2" for a third axle. A two-wheeler has plain "WheelFront" and
            // "WheelRear".
            const std::string name = std::string(axle == 0 ? "Front" : "Rear") +
                                     (side < 0   ? "Left"
                                      : side > 0 ? "Right"
                                                 : "") +
                                     (axle > 1 ? std::to_string(axle) : "");
            GameObject& wheel =
                root.CreateChild("Wheel" + name, {side * frame.track / 2, frame.wheelRadius, frame.axles[axle]});
            GameObject& graphic = wheel.CreateChild("Graphic");
            RaycastWheelSimple& ray = wheel.AddComponent<RaycastWheelSimple>();
            ray.radius = frame.wheelRadius;
            ray.spring = spring;
            // Only the first axle steers, which is why Frame lists it first.
            ray.steering = axle == 0;
            ray.graphic = graphic;
            vehicle.wheelsScript.emplace_back(ray);
            // A two-wheeler gets the graphic object here but no drawn wheel.
            if (!twoWheels)
                build.AddWheel(graphic, frame.wheelRadius, frame.wheelWidth, Color::Hex(0xA8ACB2));
        }
    }

    // It eases off as this point, on the road, nears a stop line, and hands over the line's waypoint only within 3 m of
    // its middle: a point well ahead of that holds it at a red light.
    vehicle.frontCarPoint = root.CreateChild("FrontCarPoint", {0, 0, std::max(frame.nose, kStopPointAheadMetres)});
    vehicle.centerOfMass = root.CreateChild("CenterOfMass", {0, frame.height * 0.35f, 0});
    // Narrower than the body, so that vehicles in the next lane are less likely to touch it, but
    // never under 0.9 m for slim ones. The default width of 1.8 gives 1.44.
    const float detectorWidth = std::max(0.9f, frame.width * 0.8f);
    // The box begins 0.1 m ahead of the nose and ends 6.1 m ahead, and reaches from 0.3 to 1.7 m
    // above the road. The gap keeps it off the vehicle's own hull, and the raised underside keeps
    // it off the road.
    vehicle.detectorColliderFront = AddTrigger(root, "DetectorFront", GameLayers::botTrigger, {0, 0, frame.nose},
                                               {detectorWidth, kDetectorHeightMetres, kDetectorLengthMetres},
                                               {0, kDetectorHeightMetres / 2 + 0.3f, kDetectorLengthMetres / 2 + 0.1f},
                                               vehicle, TriggerSide::Front, false)
                                        .GetComponent<Collider>();
    // The same heights as in front, but only from 0.1 to 1.3 m behind the tail.
    vehicle.detectorColliderBack = AddTrigger(root, "DetectorBack", GameLayers::botTrigger, {0, 0, frame.tail},
                                              {detectorWidth, kDetectorHeightMetres, kRearDetectorMetres},
                                              {0, kDetectorHeightMetres / 2 + 0.3f, -kRearDetectorMetres / 2 - 0.1f},
                                              vehicle, TriggerSide::Back, false)
                                       .GetComponent<Collider>();
    // Centred on the side edge at positive x, from 1 m behind the nose to 5 m ahead of it, so it
    // also covers a bicycle already alongside the front corner. Two-wheelers go without one, and
    // their pointer is not set here.
    if (!twoWheels)
        vehicle.detectorColliderBycicle =
            AddTrigger(root, "DetectorBycicle", GameLayers::bycicleDetectorLayer, {frame.width / 2, 0, frame.nose},
                       {kBicycleDetectorWidthMetres, kDetectorHeightMetres, kDetectorLengthMetres},
                       {0, kDetectorHeightMetres / 2 + 0.3f, kDetectorLengthMetres / 2 - 1}, vehicle,
                       TriggerSide::Front, true)
                .GetComponent<Collider>();

    // The shadow is centred between nose and tail, not on the origin, because the overhangs beyond
    // the axles may differ.
    GameObject& shadow = root.CreateChild("Shadow");
    shadow.AddComponent<ContactShadow>(Vec2{frame.width, length}, Vec3{0, 0, (frame.nose + frame.tail) / 2}).opacity =
        0.7f;
    vehicle.shadowTransform = shadow;

    // This check also protects EngineLoop, which divides by the cylinder count.
    if (frame.cylinders > 0) {
        AudioSource& engine = root.AddComponent<AudioSource>();
        engine.clip = EngineLoop(frame.cylinders, frame.idleHz);
        engine.loop = true;
        engine.spatial = true;
        engine.minDistance = 4;
        engine.maxDistance = 60;
    }

    // Full throttle meets the drag at the flat-out speed: impulse = speed x drag x step x mass, before the raise
    // that every traffic vehicle gets when it first wakes.
    vehicle.moveTowardsBreakSpeed = kThrottleOffPerSecond;
    // Frame's defaults give 21 x 8 x 0.02 x 1200 = 4032, and dividing by 1.5 leaves 2688 to be
    // raised again. A change to the drag carries through here, so the flat-out speed stays the
    // same.
    vehicle.maxTorque = frame.flatOutSpeed * kDragPerSecond * kFixedStep * frame.mass / 1.5f;
}

std::vector<GameCities> EveryCity() {
    return EnumValues<GameCities>();
}

const std::vector<Color>& TrafficPaints() {
    static const std::vector<Color> paints{
        Color::Hex(0xECEDEE), Color::Hex(0xD9DADC), Color::Hex(0x9EA3A8), Color::Hex(0x5E6369), Color::Hex(0x2A2D31),
        Color::Hex(0x15171A), Color::Hex(0x1F3A5F), Color::Hex(0x3B6EA5), Color::Hex(0x7A1F24), Color::Hex(0xB3262B),
        Color::Hex(0x2F5D46), Color::Hex(0x8C7A5B), Color::Hex(0xC9A227), Color::Hex(0x5B3A6E),
    };
    return paints;
}

} // namespace fc::content::traffic
