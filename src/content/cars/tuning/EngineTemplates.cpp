#include "content/cars/tuning/EngineTemplates.h"

#include "content/cars/CarDimensions.h"
#include "content/cars/cockpit/Cockpit.h"
#include "content/cars/tuning/CarTuning.h"
#include "content/cars/tuning/DrivingEffects.h"
#include "content/sounds/EngineSets.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/physics/CarControllerProperties.h"
#include "game/vehicle/physics/chassis/Axles.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/effects/EngineAntilag.h"
#include "game/vehicle/sound/CarSounds.h"

namespace fc::content {
namespace {

using namespace cars;

/// The tyres push at hub height, so only this lever rolls and pitches the body: enough to see, never enough to tip it.
/// It is for a grip of 1, and longer on tyres that grip less.
constexpr float kCentreOfMassAboveHubsMetres = 0.1f;
/// A car's mass sits nearer to its middle than that of a solid box, and it turns in the more eagerly for it.
constexpr Vec3 kInertiaOfBoxShare{0.9f, 0.75f, 1.2f};
/// The hull floats this high whatever the body's clearance, so that only the wheels ever meet a kerb.
constexpr float kHullFloorMetres = 0.3f;
/// Cut corners and a slick skin let the car glance off a wall instead of stopping dead.
constexpr float kHullCornerMetres = 0.3f;
constexpr float kHullFriction = 0.12f;
constexpr float kRoofWidthShare = 0.66f, kScreenRunShare = 0.22f;
/// A driven wheel spins like this share of the car's mass at its tread. Much less, and at 50 steps a second it
/// chatters on its stiff tyre, which shakes the revs and lays marks at every gear change.
constexpr float kDrivenWheelMassShare = 0.033f;
/// How far the springs give under the car's own weight.
constexpr float kSagMetres = -Physics::kGravity.y / 4 / Axles::springPerKg;

constexpr CarControllerProperties kControllerProperties{.smoothInput = true,
                                                        .throttleTime = 0.18f,
                                                        .throttleReleaseTime = 0.06f,
                                                        .maxThrottleInReverse = 0.55f,
                                                        .veloSteerTime = 0.02f,
                                                        .veloSteerReleaseTime = 0.005f,
                                                        .steerCorrectionFactor = 3,
                                                        .TCSMinVelocity = 3,
                                                        .ABSThreshold = 0.3f,
                                                        .ABSMinVelocity = 12,
                                                        .ESPStrength = 4,
                                                        .ESPMinVelocity = 25};

std::shared_ptr<CollisionMesh> MakeHull(const CarDimensions& size) {
    const float half = size.width / 2;
    const float screenRun = (size.cabinFront - size.cabinRear) * kScreenRunShare;
    std::vector<Vec3> points;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float y : {kHullFloorMetres, size.beltHeight}) {
            for (const float end : {size.nose, size.tail}) {
                points.emplace_back(side * (half - kHullCornerMetres), y, end);
                points.emplace_back(side * half, y, end - Sign(end) * kHullCornerMetres);
            }
        }
        points.emplace_back(side * half * kRoofWidthShare, size.height, size.cabinFront - screenRun);
        points.emplace_back(side * half * kRoofWidthShare, size.height, size.cabinRear + screenRun);
    }
    return std::make_shared<CollisionMesh>(std::move(points));
}

void AddBody(GameObject& root, const CarDimensions& size, const CarTuning& tuning) {
    root.AddComponent<MeshCollider>(MakeHull(size), true).material =
        std::make_shared<PhysicMaterial>(PhysicMaterial{"CarBody", kHullFriction, 0.15f});
    const Vec3 squared{Square(size.width), Square(size.height), Square(size.length)};
    const Vec3 boxInertia =
        Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} * tuning.mass / 12.0f;
    root.AddComponent<Rigidbody>(tuning.mass).SetInertiaTensor(boxInertia * kInertiaOfBoxShare);
    root.AddComponent<PhysicMaterials>().trackGrip = tuning.grip;
}

Wheel& AddWheel(GameObject& holder, WheelPos corner, const CarDimensions& size, const CarTuning& tuning) {
    const float restingDrop = (IsFront(corner) ? tuning.frontWheel : tuning.backWheel).suspensionTravel - kSagMetres;
    GameObject& object =
        holder.CreateChild(EnumName(corner), size.WheelCentre(IsFront(corner), IsRight(corner)) + kUp * restingDrop);
    Wheel& wheel = object.AddComponent<Wheel>();
    wheel.radius = size.wheelRadius;
    wheel.width = size.wheelWidth;
    const Transmissions undrivenWith = IsFront(corner) ? Transmissions::RWD : Transmissions::FWD;
    if (tuning.engine.transmission != undrivenWith)
        wheel.rotationalInertia = kDrivenWheelMassShare * tuning.mass * Square(size.wheelRadius);
    wheel.my_Layer_mask = MaskOf(GameLayers::roadLayer);
    wheel.model = object.CreateChild("Model", -kUp * restingDrop);
    wheel.caliperModel = object.CreateChild("Caliper", -kUp * restingDrop);
    wheel.skidSmoke = AddTyreSmoke(object, restingDrop + size.wheelRadius);
    wheel.tireRain = AddTyreSpray(object, restingDrop + size.wheelRadius);
    return wheel;
}

void BuildEngineTemplate(GameObject& root, const CarCharacteristics& model) {
    const CarDimensions size = GetCarDimensions(model.carName);
    CarTuning tuning = DeriveTuning(model.carName);
    if (tuning.engine.hasAntilag)
        tuning.engine.antilagSound = Resources::Load<AudioClip>("CarSounds/Antilag");

    Car& car = root.AddComponent<Car>();
    car.carCategory = model.category;
    car.defultWheel = model.defaultWheel;
    car.defaultCaliper = model.defaultCaliper;
    car.engineSoundPrefab = tuning.sound;
    car.engineSoundTemplate = sounds::EngineSoundSet(sounds::ModelEngineNote(model.carName));
    car.engine = std::make_shared<CarEngineParameters>(tuning.engine);
    car.gearbox = std::make_shared<Gearbox>(tuning.gearbox);
    car.frontWheel = std::make_shared<WheelParameters>(tuning.frontWheel);
    car.backWheel = std::make_shared<WheelParameters>(tuning.backWheel);
    car.aerodynamics = std::make_shared<Aerodynamics>(tuning.aerodynamics);
    car.carSounds = Resources::Load<CarSounds>("CarSounds/" + EnumName(model.carName));
    car.skidmarks = {"Skidmarks", BuildSkidmarks};
    car.centerOfMass =
        root.CreateChild("CenterOfMass", kUp * (size.wheelRadius + kCentreOfMassAboveHubsMetres / tuning.grip));

    GameObject& body = root.CreateChild("Body");
    body.CreateChild("Exterior");
    car.interiorPrefab = BuildCockpit(model.carName, body);
    GameObject& wheels = root.CreateChild("Wheels");
    for (const WheelPos corner : EnumValues<WheelPos>()) {
        car.wheels.push_back({corner, AddWheel(wheels, corner, size, tuning)});
    }

    // Last, so that the children above stay on the default layer.
    root.SetLayer(GameLayers::carExteriorLayer);
    AddBody(root, size, tuning);
}

} // namespace

void RegisterEngineTemplates() {
    Resources::Register<CarControllerProperties>(CarControllerProperties::kResourcePath,
                                                 [] { return kControllerProperties; });
    Resources::Register<DrivetrainNormalModeProperties>(DrivetrainNormalModeProperties::kResourcePath,
                                                        BuildNormalModeProperties);
    RegisterTemplate(EngineAntilag::kFlamePath, BuildExhaustFlame);
    for (const CarCharacteristics& model : CarDefaults::CharacteristicsEnumerable())
        RegisterTemplate("CarEngines/" + EnumName(model.carName) + "-Engine",
                         [&model](GameObject& root) { BuildEngineTemplate(root, model); });
}

} // namespace fc::content
