#include "game/vehicle/Car.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/util/MaterialSelector.h"
#include "game/vehicle/input/InputProperties.h"
#include "game/vehicle/physics/CarEngine.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/chassis/WheelPos.h"
#include "game/vehicle/physics/wear/CarCleanness.h"
#include "game/vehicle/sound/CarSounds.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "game/vehicle/view/CarInteriorGraphics.h"
#include "game/vehicle/view/TaxiSign.h"

namespace fc {
namespace {

/// Real seconds between a request to let a held car go and its release.
constexpr double kResumeSeconds = 1;
constexpr float kLowFuel = 0.4f;
constexpr float kRainReflection = 0.25f;

bool OnRight(WheelPos position) {
    return position == WheelPos::FRONT_RIGHT || position == WheelPos::REAR_RIGHT;
}

/// The caliper turns to sit behind the hub on each corner.
Vec3 CaliperAngles(WheelPos position) {
    switch (position) {
        case WheelPos::FRONT_LEFT: break;
        case WheelPos::FRONT_RIGHT: return {0, 0, 180};
        case WheelPos::REAR_LEFT: return {180, 0, 0};
        case WheelPos::REAR_RIGHT: return {180, 0, 180};
    }
    return {};
}

std::vector<MeshRenderer*> RenderersUnder(const GameObject& object) {
    std::vector<MeshRenderer*> renderers;
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>())
        renderers.push_back(renderer);
    return renderers;
}

} // namespace

void Car::InitializeCar(const CarSetup& setup) {
    carName = setup.carName;
    city = setup.city;
    timeOfDay = setup.timeOfDay;
    carCleanness = Owner().AddComponent<CarCleanness>();
    carCleanness->Initialize(setup.currentDirt, setup.maxDirt);
    InitializeViews(setup);
    InitializeDriving(setup);

    interiorIsActive = true;
    ActivateInterior(false);
    AddWheels(setup);
}

void Car::InitializeViews(const CarSetup& setup) {
    // The views share the clips; neither changes them.
    const auto sounds = std::const_pointer_cast<CarSounds>(carSounds);
    carExteriorGraphics = setup.exterior->Require<CarExteriorGraphics>();
    carExteriorGraphics->Initialize(false, setup.currentDirt, setup.maxDirt, sounds, setup.gameMode, setup.timeOfDay);
    carExteriorGraphics->ApplyColors(setup.bodyColors);
    carExteriorGraphics->SetCarAsUber(setup.gameMode == GameMode::Uber);
    carExteriorGraphics->SetNumberPlateText(setup.plateText);
    carExteriorGraphics->SetNumberPlateColor(setup.plateColor);

    withMirror = setup.withMirror;
    carInteriorGraphics = interiorPrefab->Require<CarInteriorGraphics>();
    carInteriorGraphics->Initialize(withMirror, setup.currentDirt, setup.maxDirt, sounds, setup.gameMode,
                                    setup.timeOfDay);
}

void Car::InitializeDriving(const CarSetup& setup) {
    CarEngineSetup driving{.engine = *engine,
                           .gearbox = *gearbox,
                           .frontWheel = *frontWheel,
                           .backWheel = *backWheel,
                           .aerodynamics = *aerodynamics,
                           .normalModeValues = setup.normalModeValues,
                           .centerOfMass = centerOfMass,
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
                           .exhaustFlameHolder = carExteriorGraphics->ExhaustFlameHolder,
                           .elaron = carExteriorGraphics->Elaron};
    for (const WheelPos position :
         {WheelPos::FRONT_LEFT, WheelPos::FRONT_RIGHT, WheelPos::REAR_LEFT, WheelPos::REAR_RIGHT})
        driving.wheels.at(ToInt(position)) = GetWheel(position).wheel;
    carEngine = Owner().AddComponent<CarEngine>();
    carEngine->InitializeEngine(driving);
}

void Car::AddWheels(const CarSetup& setup) {
    instantiatedWheels.clear();
    const auto probe = CarExteriorGraphics::LoadReflectionProbe(city, timeOfDay);
    const Vec3 wheelScale = carExteriorGraphics->GetWheelScale();
    const std::string& rimName = setup.rim.name;
    for (const CarWheels& each : wheels) {
        Wheel& wheel = *each.wheel;
        GameObject& rim = Instantiate(setup.rim, wheel.model);
        GameObject& caliper = Instantiate(setup.caliper, wheel.caliperModel);
        for (GameObject* part : {&rim, &caliper}) {
            part->SetLocalPosition({});
            part->SetLocalScale(wheelScale);
        }
        const bool right = OnRight(each.wheelPosition);
        if (right)
            rim.SetLocalEulerAngles({0, 180, 0});
        caliper.SetLocalEulerAngles(CaliperAngles(each.wheelPosition));

        // Directional rims run the same way on both sides.
        const bool mirrorsOnLeft =
            rimName == EnumName(WheelName::VossenForgedCG206T) || rimName == EnumName(WheelName::AvantGrand);
        const bool mirrorsOnRight = rimName == EnumName(WheelName::Wheels2);
        Vec3 scale = rim.LocalScale();
        if ((mirrorsOnLeft && (!right || scale.z < 0)) || (mirrorsOnRight && (right || scale.z < 0)))
            scale.z = -scale.z;
        rim.SetLocalScale(scale);

        if (const auto material = MaterialSelector::GetMaterial(RenderersUnder(rim), MaterialType::Wheel)) {
            material->SetColor(setup.rimColor);
            material->SetTexture(property::kReflectionMap, probe);
        }
        if (const auto material = MaterialSelector::GetMaterial(RenderersUnder(caliper), MaterialType::Etrier))
            material->SetColor(setup.caliperColor);
        instantiatedWheels.emplace_back(rim);
    }
    ReflectSurroundingsInMetal();
    if (!wheels.empty())
        carExteriorGraphics->wheelForMultiplayer = wheels.front().wheel->model;
}

void Car::ReflectSurroundingsInMetal() {
    const auto probe = CarExteriorGraphics::LoadReflectionProbe(city, timeOfDay);
    for (const auto& chrome : MaterialSelector::GetChromeMaterials(carExteriorGraphics->Renderers()))
        chrome->SetTexture(property::kReflectionMap, probe);
}

// Steps

void Car::CarFixedUpdate(InputProperties& input) {
    carEngine->CarEngineFixedUpdate(input);
}

void Car::CarUpdate(const InputProperties& input, bool paused, bool interiorCamera) {
    if (resumeRequestedAt && Time::UnscaledNow() - *resumeRequestedAt > kResumeSeconds)
        ResumeCar();
    carEngine->CarEngineUpdate(paused);
    UpdateActiveView(input, interiorCamera);
    UpdateHeadlights(input);
    carCleanness->UpdateCarCleanness();
    carExteriorGraphics->ApplyDirt(carCleanness->GetCleanness(), isRaining);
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

void Car::UpdateHeadlights(const InputProperties& input) {
    if (input.lightsState != lightsState) {
        lightsState = input.lightsState;
        ShowMainLights();
    }
    if (input.flash == flash)
        return;
    // Pop-up lamps cannot flash.
    if (carExteriorGraphics->mainLightsWithAnimation)
        return;
    flash = input.flash;
    for (GenericCarGraphics* view : {static_cast<GenericCarGraphics*>(carExteriorGraphics.Get()),
                                     static_cast<GenericCarGraphics*>(carInteriorGraphics.Get())}) {
        if (flash)
            view->DoFlash();
        else
            view->UpdateMainLights(lightsState);
    }
}

void Car::ShowMainLights() {
    carExteriorGraphics->UpdateMainLights(lightsState);
    carInteriorGraphics->UpdateMainLights(lightsState);
}

void Car::CarLateUpdate() {
    activeCarGraphics->GenericGraphicsLateUpdate();
}

void Car::ActivateInterior(bool state) {
    if (state == interiorIsActive)
        return;
    if (state) {
        activeCarGraphics = carInteriorGraphics;
        carInteriorGraphics->ActivateMirror(withMirror);
        carInteriorGraphics->SetEngineState(GetEngineOn());
        carExteriorGraphics->StopUpdating();
    } else {
        activeCarGraphics = carExteriorGraphics;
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

void Car::UpdateTaxiMeter(int prize) {
    if (interiorIsActive)
        carInteriorGraphics->UpdateTaxiMeter(prize);
}

// State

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

bool Car::GetBrake() const {
    return carEngine->driver.brakeInput != 0;
}

float Car::GetSteerPercent() const {
    return carEngine->steering;
}

float Car::GetCurrentFuelPercentage() const {
    return carEngine->GetCurrentFuel();
}

bool Car::LowFuel() const {
    return GetCurrentFuelPercentage() < kLowFuel;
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

const CarWheels& Car::GetWheel(WheelPos position) const {
    return *std::ranges::find(wheels, position, &CarWheels::wheelPosition);
}

Rigidbody& Car::Body() const {
    return Owner().Require<Rigidbody>();
}

// Commands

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

void Car::FreezeCar(bool state) {
    Body().SetKinematic(state);
}

void Car::Respawn(Vec3 position, Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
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
    resumeRequestedAt.reset();
    Body().SetKinematic(false);
    ShowSkidSmoke(true);
}

void Car::ShowSkidSmoke(bool shown) {
    for (const CarWheels& each : wheels)
        if (each.wheel && each.wheel->skidSmoke)
            each.wheel->skidSmoke->Owner().SetActive(shown);
}

void Car::ResetSmooth() {
    carEngine->ResetSmooth();
}

void Car::MarkAsBusy(bool busy) {
    if (carExteriorGraphics->taxiSign)
        carExteriorGraphics->taxiSign->TaxiIsBusy(busy);
}

void Car::SetRainingState(bool raining) {
    isRaining = raining;
    if (raining)
        carExteriorGraphics->SetReflectionStrength(kRainReflection);
    else
        carExteriorGraphics->ForgetDirtTexture();
    for (const CarWheels& each : wheels)
        if (each.wheel)
            each.wheel->CheckIfRaining(raining);
}

void Car::SetCarQuality(QualityLevel quality, GameCities inCity, TimeOfDay time) {
    if (quality == QualityLevel::Low || quality == QualityLevel::Medium) {
        carExteriorGraphics->SetPropertiesOnCar(inCity, time);
        return;
    }
    carExteriorGraphics->ColorProjectors(time, inCity);
    carExteriorGraphics->EnableRealtimeReflections();
}

void Car::SetPropertiesOnCar(GameCities inCity, TimeOfDay time) {
    carExteriorGraphics->SetPropertiesOnCar(inCity, time);
    timeOfDay = time;
    const auto probe = CarExteriorGraphics::LoadReflectionProbe(city, timeOfDay);
    for (const Ref<GameObject>& rim : instantiatedWheels)
        if (const auto material =
                rim ? MaterialSelector::GetMaterial(RenderersUnder(*rim), MaterialType::Wheel) : nullptr)
            material->SetTexture(property::kReflectionMap, probe);
    ReflectSurroundingsInMetal();
}

} // namespace fc
