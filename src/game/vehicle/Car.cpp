/*
 * Joins the engine, the dirt counter and the two views into one car, and itself keeps the lights,
 * rain and resume state. InitializeCar must run first, since nearly everything else uses the parts
 * it fills in. CarUpdate then steps the engine, hands its values to whichever view
 * ActivateInterior made active, and gives dirt and damage to the exterior in either case. Respawn
 * holds the body still; StartResumingCar starts a delay that CarUpdate watches, and ResumeCar ends
 * the hold.
 */
#include "game/vehicle/Car.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/util/MaterialSelector.h"
#include "game/vehicle/DirectionalRims.h"
#include "game/vehicle/cameras/CameraProperties.h"
#include "game/vehicle/input/InputProperties.h"
#include "game/vehicle/physics/CarEngine.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/chassis/WheelPos.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"
#include "game/vehicle/physics/wear/CarCleanness.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "game/vehicle/view/CarInteriorGraphics.h"
#include "game/vehicle/view/TaxiSign.h"

namespace fc {
namespace {

/// Seconds of real time between the request to let a held car go and its release.
constexpr double kResumeSeconds = 1;
constexpr float kLowFuelBelow = 0.4f;
constexpr float kRainReflection = 0.25f;

// Right-hand positions turn half round z and rear ones half round x, so the rear right gets both.
// A value outside the four gets no turn.
Vec3 CaliperAngles(WheelPos position) {
    switch (position) {
        case WheelPos::FRONT_LEFT: return {0, 0, 0};
        case WheelPos::FRONT_RIGHT: return {0, 0, 180};
        case WheelPos::REAR_LEFT: return {180, 0, 0};
        case WheelPos::REAR_RIGHT: return {180, 0, 180};
    }
    return {};
}

} // namespace

// The order matters: InitializeDriving takes the flame holder and `Elaron` from the exterior that
// InitializeViews sets up, and AddWheels asks that exterior for the wheel scale.
void Car::InitializeCar(const CarSetup& setup) {
    carName = setup.carName;
    city = setup.city;
    timeOfDay = setup.timeOfDay;
    withMirror = setup.withMirror;

    carCleanness = Owner().AddComponent<CarCleanness>();
    carCleanness->Initialize(setup.currentDirt, setup.maxDirt);
    InitializeViews(setup);
    InitializeDriving(setup);

    // Starts as true only so that ActivateInterior(false) does not return early. That call gives
    // `activeCarGraphics` its first value, which CarUpdate and several getters dereference.
    interiorIsActive = true;
    ActivateInterior(false);
    AddWheels(setup);
}

void Car::InitializeViews(const CarSetup& setup) {
    // Both views share one copy of the template's sounds, or a default set if there is none, so
    // the template's own record stays as it was.
    const auto sounds = carSounds ? std::make_shared<CarSounds>(*carSounds) : std::make_shared<CarSounds>();
    carExteriorGraphics = setup.exterior->Require<CarExteriorGraphics>();
    carExteriorGraphics->Initialize(false, setup.currentDirt, setup.maxDirt, sounds, setup.gameMode, timeOfDay);
    carExteriorGraphics->ApplyColors(setup.bodyColors);
    carExteriorGraphics->SetCarAsUber(setup.gameMode == GameMode::Uber);
    carExteriorGraphics->SetNumberPlateText(setup.plateText);
    carExteriorGraphics->SetNumberPlateColor(setup.plateColor);

    carInteriorGraphics = interiorPrefab->Require<CarInteriorGraphics>();
    carInteriorGraphics->Initialize(withMirror, setup.currentDirt, setup.maxDirt, sounds, setup.gameMode, timeOfDay);
}

// The engine, gearbox, wheel and aerodynamics records are dereferenced unchecked, so the template
// must supply them. Skidmarks and the engine sound may be empty and are then passed as null.
void Car::InitializeDriving(const CarSetup& setup) {
    CarEngineSetup driving{.engine = *engine,
                           .gearbox = *gearbox,
                           .frontWheel = *frontWheel,
                           .backWheel = *backWheel,
                           .aerodynamics = *aerodynamics,
                           .normalModeValues = setup.normalModeValues,
                           .centerOfMass = centerOfMass.Get(),
                           .skidmarks = skidmarks ? &skidmarks : nullptr,
                           .tankCapacity = setup.tankCapacity,
                           .maxDamage = setup.maxDamage,
                           .currentFuel = setup.currentFuel,
                           .currentDamage = setup.currentDamage,
                           .gameType = setup.gameType,
                           .carSounds = carSounds ? *carSounds : CarSounds{},
                           .masterVolume = setup.masterVolume,
                           .engineSound = engineSoundTemplate ? &engineSoundTemplate : nullptr,
                           .engineSoundName = engineSoundPrefab,
                           .exhaustFlameHolder = carExteriorGraphics->ExhaustFlameHolder.Get(),
                           .elaron = carExteriorGraphics->Elaron.Get()};
    // Slots are indexed by the position's number, whatever the order in `wheels`. GetWheel throws
    // for a missing position, so a car with only three of them fails here, before the engine is
    // added.
    for (const WheelPos position : EnumValues<WheelPos>())
        driving.wheels.at(ToInt(position)) = GetWheel(position).wheel.Get();
    carEngine = Owner().AddComponent<CarEngine>();
    carEngine->InitializeEngine(driving);
}

// Hangs a rim and a caliper on each wheel, centred and scaled by the exterior. Only the rims are
// remembered, because they alone have a reflection map to renew when the lighting changes.
void Car::AddWheels(const CarSetup& setup) {
    instantiatedWheels.clear();
    const auto probe = CarExteriorGraphics::LoadReflectionProbe(city, timeOfDay);
    for (const CarWheels& each : wheels) {
        Wheel& wheel = *each.wheel;
        GameObject& rim = Instantiate(setup.rim, wheel.model.Get());
        GameObject& caliper = Instantiate(setup.caliper, wheel.caliperModel.Get());
        instantiatedWheels.emplace_back(rim);
        const Vec3 scale = carExteriorGraphics->GetWheelScale();
        for (GameObject* part : {&rim, &caliper}) {
            part->SetLocalPosition({});
            part->SetLocalScale(scale);
        }
        // Right-hand rims are turned half round the upright axis, so one rim template serves both
        // sides.
        rim.SetLocalEulerAngles(IsRight(each.wheelPosition) ? Vec3{0, 180, 0} : Vec3{});
        caliper.SetLocalEulerAngles(CaliperAngles(each.wheelPosition));
        // Set outright, so that it does not hang on the rim that the template happened to show before.
        if (const auto model = ParseEnum<WheelName>(setup.rim.name); model && IsRimMirrored(*model, each.wheelPosition))
            rim.SetLocalScale(scale * Vec3{1, 1, -1});

        // The selector may find no such material on a rim or caliper; the part then keeps the
        // colour of its template.
        if (const auto material = MaterialSelector::GetMaterial(rim, MaterialType::Wheel)) {
            material->SetColor(setup.rimColor);
            material->SetTexture(property::kReflectionMap, probe);
        }
        if (const auto material = MaterialSelector::GetMaterial(caliper, MaterialType::Etrier))
            material->SetColor(setup.caliperColor);
    }
    ReflectSurroundingsInMetal();
    // Guarded because `front()` on an empty vector is undefined.
    if (!wheels.empty())
        carExteriorGraphics->wheelForMultiplayer = wheels.front().wheel->model;
}

// Loads the probe from the stored `city` and `timeOfDay`, so a new time has to be stored before
// this is called.
void Car::ReflectSurroundingsInMetal() {
    const auto probe = CarExteriorGraphics::LoadReflectionProbe(city, timeOfDay);
    for (const auto& chrome : MaterialSelector::GetChromeMaterials(carExteriorGraphics->Renderers()))
        chrome->SetTexture(property::kReflectionMap, probe);
}

void Car::CarFixedUpdate(InputProperties& input) {
    carEngine->CarEngineFixedUpdate(input);
}

void Car::CarUpdate(const InputProperties& input, bool paused, bool interiorCamera) {
    // Measured in unscaled time, so slowed or stopped game time does not stretch the wait. A
    // request at 20.0 is carried out by the first update after 21.0.
    if (resumeRequestedAt && Time::UnscaledNow() - *resumeRequestedAt > kResumeSeconds)
        ResumeCar();
    // The engine steps before the view is fed, so the dials show this update's speed and revs and
    // not the last one's.
    carEngine->CarEngineUpdate(paused);
    UpdateActiveView(input, interiorCamera);
    UpdateHeadlights(input);
    carCleanness->UpdateCarCleanness();
    // While the look is held, the counter above still runs; on release the paint jumps to whatever
    // value it has reached by then.
    if (!dirtLookHeld)
        carExteriorGraphics->ApplyDirt(carCleanness->GetCleanness(), isRaining);
    carExteriorGraphics->ShowDamage(GetDamage());
}

void Car::UpdateActiveView(const InputProperties& input, bool interiorCamera) {
    activeCarGraphics->CarGraphicsUpdate({.brake = GetBrake(),
                                          .blinkLeft = input.leftBlinker,
                                          .blinkRight = input.rightBlinker,
                                          .hazardLights = input.hazardLights,
                                          .handbrake = GetHandbrake(),
                                          .sportMode = GetSportMode(),
                                          .cruiseControl = GetCruiseControl(),
                                          .seatbelt = input.seatbelt,
                                          .wipersState = input.wipersState,
                                          .engineOn = GetEngineOn(),
                                          .lowFuel = LowFuel(),
                                          .RPM = static_cast<float>(GetRPM()),
                                          .fuelPercent = GetCurrentFuelPercentage(),
                                          .speed = static_cast<float>(GetVelocity()),
                                          .steerPercent = GetSteerPercent(),
                                          .reverse = GetDriveMode(),
                                          .horn = input.horn,
                                          .isInterior = interiorCamera});
}

// Works on changes, not levels: the lamps are set when `lightsState` differs from the input, and a
// flash starts once when the switch goes from off to on, however long it is held.
void Car::UpdateHeadlights(const InputProperties& input) {
    if (input.lightsState != lightsState) {
        lightsState = input.lightsState;
        ShowMainLights();
    }
    // Pop-up lamps take a while to rise, so those cars do not flash.
    if (input.flash == flash || carExteriorGraphics->mainLightsWithAnimation)
        return;
    flash = input.flash;
    // Letting go of the switch puts the lamps back to `lightsState`, which may have changed during
    // the flash.
    if (!flash)
        return ShowMainLights();
    carExteriorGraphics->DoFlash();
    carInteriorGraphics->DoFlash();
}

// Both views are told, not just the active one, so the lamps agree whichever is shown.
void Car::ShowMainLights() {
    carExteriorGraphics->UpdateMainLights(lightsState);
    carInteriorGraphics->UpdateMainLights(lightsState);
}

void Car::CarLateUpdate() {
    activeCarGraphics->GenericGraphicsLateUpdate();
}

// Asking for the state already set does nothing. Otherwise the new view becomes active, the old
// one stops updating, and the new one is refreshed and given the lamps, since it received no
// CarGraphicsUpdate while it was inactive.
void Car::ActivateInterior(bool state) {
    if (state == interiorIsActive)
        return;
    if (state) {
        activeCarGraphics = carInteriorGraphics.Get();
        if (withMirror)
            carInteriorGraphics->ActivateMirror(true);
        carInteriorGraphics->SetEngineState(GetEngineOn());
        carExteriorGraphics->StopUpdating();
    } else {
        activeCarGraphics = carExteriorGraphics.Get();
        carInteriorGraphics->ActivateMirror(false);
        carInteriorGraphics->StopUpdating();
    }
    interiorIsActive = state;
    activeCarGraphics->Refresh();
    ShowMainLights();
}

void Car::SwitchEngineSounds(bool interior) {
    carEngine->SwitchEngineSounds(interior);
}

void Car::SetInputType(InputOptions input) {
    carEngine->SetCurrentInput(input);
}

// A prize that arrives while the exterior is active is dropped, not kept for later, so the caller
// has to send it again once the cockpit is shown.
void Car::UpdateTaxiMeter(int prize) {
    if (interiorIsActive)
        carInteriorGraphics->UpdateTaxiMeter(prize);
}

int Car::GetRPM() const {
    return carEngine->GetRPM();
}

int Car::GetMaxRPM() const {
    return carEngine->GetMaxRPM();
}

int Car::GetCurrentGear() const {
    return carEngine->GetCurrentGear();
}

int Car::GetVelocity() const {
    return carEngine->GetVelocity();
}

bool Car::GetDriveMode() const {
    return carEngine->GetDriveMode();
}

bool Car::GetEngineOn() const {
    return carEngine->GetEngineOn();
}

bool Car::GetSportMode() const {
    return carEngine->GetSportMode();
}

bool Car::GetHandbrake() const {
    return carEngine->GetHandbrake();
}

bool Car::GetCruiseControl() const {
    return carEngine->GetCruiseControl();
}

// Any pressure counts as braking: 0.05 gives true just as 1 does.
bool Car::GetBrake() const {
    return carEngine->brake != 0;
}

float Car::GetSteerPercent() const {
    return carEngine->steering;
}

float Car::GetCurrentFuelPercentage() const {
    return carEngine->GetCurrentFuel();
}

// With the limit at 0.4, a tank at 0.35 is low and one at 0.45 is not.
bool Car::LowFuel() const {
    return GetCurrentFuelPercentage() < kLowFuelBelow;
}

float Car::GetInstantConsumption() const {
    return carEngine->GetInstantConsumption();
}

float Car::GetDamage() const {
    return carEngine->GetDamage();
}

float Car::GetCurrentCleannessPercentage() const {
    return carCleanness->GetCleanness();
}

// This and the switch getters below, down to GetRightLight, ask the active view and not the input
// record, so they need InitializeCar to have run.
int Car::GetWipersState() const {
    return activeCarGraphics->GetWipersState();
}

bool Car::GetSeatbelt() const {
    return activeCarGraphics->GetSeatbelt();
}

bool Car::GetHazardLights() const {
    return activeCarGraphics->GetHazardLights();
}

bool Car::GetHorn() const {
    return activeCarGraphics->GetHorn();
}

bool Car::GetLeftBlinker() const {
    return activeCarGraphics->GetLeftLight();
}

bool Car::GetRightLight() const {
    return activeCarGraphics->GetRightLight();
}

Vec3 Car::GetRigidbodyVelocity() const {
    return Body().Velocity();
}

const std::vector<CarDoor>& Car::GetCarDoors() const {
    return carExteriorGraphics->GetCarDoors();
}

// Returns a new list, so callers may change it freely. With two cockpit holders and three outside,
// index 2 is the first exterior one; code that keeps an index relies on this order.
std::vector<Ref<GameObject>> Car::GetCameraPositions() const {
    std::vector<Ref<GameObject>> holders = carInteriorGraphics->cameraHolders;
    holders.insert(holders.end(), carExteriorGraphics->cameraHolders.begin(), carExteriorGraphics->cameraHolders.end());
    return holders;
}

const CameraProperties& Car::GetCameraProperties() const {
    return *carExteriorGraphics->GetCameraProperties();
}

GameObject* Car::GetWatchPoint() const {
    return carExteriorGraphics->GetWatchPoint();
}

GameObject* Car::GetFollowPoint() const {
    return carExteriorGraphics->GetFollowPoint();
}

// Throws for a missing position instead of returning null. The reference points into `wheels` and
// does not survive a change to that vector.
const CarWheels& Car::GetWheel(WheelPos position) const {
    const auto found = std::ranges::find(wheels, position, &CarWheels::wheelPosition);
    if (found == wheels.end())
        ThrowFault("The car has no wheel at " + EnumName(position));
    return *found;
}

void Car::Refill(float percent) {
    carEngine->Refill(percent);
}

void Car::Repair(float percent) {
    carEngine->Repair(percent);
}

void Car::CarWashed() {
    carCleanness->Wash();
}

void Car::BreakCar() {
    carEngine->BreakCar();
}

// Letting go acts at once and cancels any pending request. Were it left, CarUpdate would still
// call ResumeCar later and could release a car that had been frozen again in the meantime.
void Car::FreezeCar(bool state) {
    Body().SetKinematic(state);
    if (!state)
        resumeRequestedAt.reset();
}

// Both velocities are cleared so that the car does not carry its old motion on from the new place
// when released. The skid smoke is hidden here, and ResumeCar shows it again.
void Car::Respawn(Vec3 position, Quat rotation) {
    Owner().SetPose(position, rotation);
    Rigidbody& body = Body();
    body.SetKinematic(true);
    body.SetVelocity({});
    body.SetAngularVelocity({});
    ShowSkidSmoke(false);
}

void Car::StartResumingCar() {
    if (Body().IsKinematic())
        resumeRequestedAt = Time::UnscaledNow();
}

void Car::ResumeCar() {
    // Clears the request first; otherwise CarUpdate would call this again on each update and undo
    // any later freeze.
    resumeRequestedAt.reset();
    Body().SetKinematic(false);
    ShowSkidSmoke(true);
}

// Switches the whole object that carries the smoke, and passes over wheels that have none.
void Car::ShowSkidSmoke(bool shown) {
    for (const CarWheels& each : wheels)
        if (each.wheel && each.wheel->skidSmoke)
            each.wheel->skidSmoke->Owner().SetActive(shown);
}

void Car::ResetSmooth() {
    carEngine->ResetSmooth();
}

void Car::MarkAsBusy(bool busy) {
    // Only cabs carry the sign; a ride in any other car has nothing to light.
    if (carExteriorGraphics->taxiSign)
        carExteriorGraphics->taxiSign->TaxiIsBusy(busy);
}

// The flag is kept because CarUpdate hands it to ApplyDirt; the wheels are told directly, on each
// call.
void Car::SetRainingState(bool raining) {
    isRaining = raining;
    if (raining)
        carExteriorGraphics->SetReflectionStrength(kRainReflection);
    else
        carExteriorGraphics->ForgetDirtTexture();
    for (const CarWheels& each : wheels)
        each.wheel->CheckIfRaining(raining);
}

// Low and Medium take the exterior's settings for the city and time; any other level gets coloured
// projectors and real-time reflections instead.
void Car::SetCarQuality(QualityLevel quality, GameCities inCity, TimeOfDay time) {
    if (quality == QualityLevel::Low || quality == QualityLevel::Medium) {
        carExteriorGraphics->SetPropertiesOnCar(inCity, time);
    } else {
        carExteriorGraphics->ColorProjectors(time, inCity);
        carExteriorGraphics->EnableRealtimeReflections();
    }
}

void Car::SetPropertiesOnCar(GameCities inCity, TimeOfDay time) {
    carExteriorGraphics->SetPropertiesOnCar(inCity, time);
    // Stored before the probe is loaded, since both the rims below and ReflectSurroundingsInMetal
    // pick theirs by this field.
    timeOfDay = time;
    const auto probe = CarExteriorGraphics::LoadReflectionProbe(city, timeOfDay);
    // The rims still carry the probe that AddWheels gave them, so each is given the new one; a rim
    // that no longer exists is skipped.
    for (GameObject* rim : instantiatedWheels)
        if (rim)
            if (const auto material = MaterialSelector::GetMaterial(*rim, MaterialType::Wheel))
                material->SetTexture(property::kReflectionMap, probe);
    ReflectSurroundingsInMetal();
}

// Looked up on the owner at each call and not cached; the car's object must carry a Rigidbody.
Rigidbody& Car::Body() const {
    return Owner().Require<Rigidbody>();
}

} // namespace fc
