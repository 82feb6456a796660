/*
 * Assembles a car from its prefab and drives it through the engine's ordinary update loop. Build
 * wires the parts into a CarEngineSetup and attaches a small driver component that hands the
 * fixture's `input` to the car on each step. DriveUntil is the one loop that advances time and
 * watches for a car out of control; the other driving helpers set pedals and call it with a
 * condition. The controls are plain state that stays as set until a helper, a test or the next
 * Build changes it.
 */
#include "ProvingGround.h"

#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/physics/Units.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"
#include "game/vehicle/physics/drivetrain/DrivetrainNormalModeProperties.h"

namespace fc {
namespace {

// DriveUntil adds this for each RunFrames call instead of reading a clock, so its times are right
// only while such a call advances the engine by a sixtieth of a second.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kMostLeanDegrees = 15;

// Keeps a reference to the fixture's input, so a change made by a test reaches the car on its next
// step. The input must therefore outlive the component.
struct TestDriver : Component {
    explicit TestDriver(InputProperties& input) : input(input) {}
    void FixedUpdate() override { Owner().Require<CarEngine>().CarEngineFixedUpdate(input); }
    void Update() override { Owner().Require<CarEngine>().CarEngineUpdate(false); }

    InputProperties& input;
};

} // namespace

ProvingGround::ProvingGround() {
    content::RegisterContent();
    // The slab is 2 m thick and centred at y = -1, which puts the road surface at y = 0. Checks of
    // the car's height rely on that.
    AddBlock(GameLayers::roadLayer, {8000, 2, 8000}, {0, -1, 0});
}

GameObject& ProvingGround::AddBlock(int layer, Vec3 size, Vec3 position) {
    GameObject& block = GameObject::Create("Block");
    block.SetLayer(layer);
    block.SetPosition(position);
    block.AddComponent<BoxCollider>(size);
    return block;
}

// The old car is destroyed at once, so that it is not standing in the spot where the new one
// appears. References from Body() or to its components end here.
void ProvingGround::Build(CarName model, const std::function<void(CarEngineSetup&)>& adjust) {
    if (car)
        DestroyImmediate(&Body());
    input = {};
    worstLean = 0;
    GameObject& root = *Instantiate("CarEngines/" + EnumName(model) + "-Engine", {0, 0.2f, 0}, {});
    Car& parts = root.Require<Car>();
    // Upgrades change the parts, so they have to be applied before the setup below is filled from
    // them.
    if (withUpgrades)
        CarUpgradesManager::ApplyUpgrades(parts, model);
    const auto normalMode =
        Resources::Load<DrivetrainNormalModeProperties>(DrivetrainNormalModeProperties::kResourcePath);
    CarEngineSetup setup{.engine = *parts.engine,
                         .gearbox = *parts.gearbox,
                         .frontWheel = *parts.frontWheel,
                         .backWheel = *parts.backWheel,
                         .aerodynamics = *parts.aerodynamics,
                         .normalModeValues = normalMode->GetNormalModeValuesForCar(model),
                         .centerOfMass = parts.centerOfMass,
                         .skidmarks = &parts.skidmarks,
                         .engineSound = &parts.engineSoundTemplate,
                         .engineSoundName = parts.engineSoundPrefab};
    // Each wheel goes to the slot of its position, so the order in which the prefab lists them
    // does not matter.
    for (const CarWheels& each : parts.wheels)
        setup.wheels.at(ToInt(each.wheelPosition)) = each.wheel;
    // Runs after everything else has been filled in, so a test's values win over the prefab's.
    if (adjust)
        adjust(setup);

    root.AddComponent<TestDriver>(input);
    car = root.AddComponent<CarEngine>();
    car->InitializeEngine(setup);
    car->SetCurrentInput(InputOptions::ArrowsRight);
}

float ProvingGround::Kmh() const {
    // The projection on the heading leaves out sideways sliding: 10 m/s at 60 degrees to the car's
    // nose counts as 5 m/s, or 18 km/h.
    return Dot(car->body->Velocity(), Body().Forward()) * kKmhPerMetrePerSecond;
}

float ProvingGround::DriveUntil(const std::function<bool()>& done, float seconds) {
    float elapsed = 0;
    // The condition is tested before each frame, so one that already holds returns 0 without
    // running any, and a timeout returns at least `seconds`.
    for (; elapsed < seconds && !done(); elapsed += kFrameSeconds) {
        RunFrames();
        worstLean = std::max(worstLean, Angle(Body().Up(), kUp));
        // One test covers three values, since a NaN or an infinity in any of them makes the sum
        // non-finite too.
        const bool finite =
            IsFinite(Body().Position()) && std::isfinite(car->drivetrain->rpm + car->GetCurrentFuel() + car->steering);
        if (!finite || worstLean > kMostLeanDegrees) {
            ADD_FAILURE() << "the car is out of control: finite " << finite << ", lean " << worstLean;
            // The time returned after this is short and may look like a quick success; the failure
            // recorded above is what marks the test.
            break;
        }
    }
    return elapsed;
}

void ProvingGround::DriveFor(float seconds) {
    DriveUntil([] { return false; }, seconds);
}

float ProvingGround::AccelerateTo(float kmh, float seconds) {
    input.engineOn = true;
    input.accelerationPercent = 1;
    // Works in reverse as well, because the direction is ignored. The engine stays on afterwards,
    // and only the throttle is released.
    const float taken = DriveUntil([&] { return std::abs(Kmh()) >= kmh; }, seconds);
    input.accelerationPercent = 0;
    return taken;
}

float ProvingGround::BrakeToStop() {
    input.brakePercent = 1;
    const float taken = DriveUntil([&] { return std::abs(Kmh()) < 0.5f; }, 15);
    input.brakePercent = 0;
    return taken;
}

float ProvingGround::MeasureTownMinutes() {
    constexpr float kCruiseKmh = 42, kCornerKmh = 15, kBlockMetres = 110, kWaitSeconds = 10;
    const float fuelBefore = car->GetCurrentFuel(), start = Time::Now();
    input.engineOn = true;
    for (const float junctionKmh : {kCornerKmh, 0.5f, kCornerKmh, 0.5f, kCornerKmh, 0.5f}) {
        const Vec3 from = Body().Position();
        // The pedal moves by 2/60 in each frame, so it takes 30 frames, or half a second, from
        // released to fully pressed.
        DriveUntil(
            [&] {
                // A key ramps the pedal up and down.
                input.accelerationPercent =
                    MoveTowards(input.accelerationPercent, Kmh() < kCruiseKmh ? 1.0f : 0.0f, 2 * kFrameSeconds);
                return Distance(from, Body().Position()) > kBlockMetres;
            },
            60);
        input.accelerationPercent = 0;
        input.brakePercent = 0.6f;
        DriveUntil([&] { return Kmh() < junctionKmh; }, 15);
        input.brakePercent = 0;
        // Only the stops at 0.5 km/h are waited at, with the engine running and using fuel; the 15
        // km/h corners are driven on from directly.
        if (junctionKmh < 1)
            DriveFor(kWaitSeconds);
    }
    // Minutes driven divided by the share of the tank used: 3 minutes on 0.15 of a tank make 20
    // minutes. If no fuel were used the result would be infinite and fail the caller's upper
    // limit.
    return (Time::Now() - start) / 60 / (fuelBefore - car->GetCurrentFuel());
}

} // namespace fc
