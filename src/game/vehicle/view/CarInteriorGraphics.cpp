/*
 * Turns a car's state into what the driver sees: needle angles, dashboard lamps, the mirror
 * picture, the speed readout, the taxi meter and the pose of the driver's arms. Initialize must
 * come first, because it builds the needles and, through the base class, the blinkers and wipers
 * that Refresh then uses. After that the base class's CarGraphicsUpdate calls switch handlers when
 * a value changes, and CarInteriorUpdate every time for the dials and the steering. Both depend on
 * engineOn, which the base class stores before it calls either.
 */
#include "game/vehicle/view/CarInteriorGraphics.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/util/MaterialSelector.h"
#include "game/vehicle/view/DriverIKController.h"
#include "game/vehicle/view/MaterialLight.h"
#include "game/vehicle/view/Needle.h"

namespace fc {
namespace {

// With a frame of 0.02 s, 10 moves a needle 0.2 of its remaining way and 2 moves it 0.04, so the
// fuel, temperature and steering objects trail further behind their values.
constexpr float kQuickNeedlePerSecond = 10, kSlowNeedlePerSecond = 2;
constexpr float kWarmEnginePercent = 0.3f;

float Share(float value, float full) {
    // A maximum left at its default of 0 gives 0 here, not a division by zero. The result is not
    // capped: 7000 of 6000 gives about 1.17 and carries the needle past full deflection.
    return full > 0 ? value / full : 0;
}

std::shared_ptr<Material> FindMaterial(MeshRenderer& renderer, MaterialType type) {
    return MaterialSelector::GetMaterial(std::array{&renderer}, type);
}

} // namespace

void CarInteriorGraphics::Initialize(bool withMirror, float dirtPercent, float maxDirt,
                                     std::shared_ptr<CarSounds> sounds, GameMode gameMode, TimeOfDay time) {
    guagesMaterial = FindMaterial(*dashboardRenderer, MaterialType::Gauges);
    GenericCarGraphics::Initialize(withMirror, dirtPercent, maxDirt, std::move(sounds), gameMode, time);
    revNeedle = AddNeedle(revNeedleProperties, kQuickNeedlePerSecond);
    speedNeedle = AddNeedle(speedNeedleProperties, kQuickNeedlePerSecond);
    fuelNeedle = AddNeedle(fuelNeedleProperties, kSlowNeedlePerSecond);
    temperatureNeedle = AddNeedle(temperatureNeedleProperties, kSlowNeedlePerSecond);
    steeringWheel = AddNeedle(steeringWheelProperties, kSlowNeedlePerSecond);
    driverIkController = driverAnimator->Owner().Require<DriverIKController>();
    InstantiateMirror(withMirror);
    if (gameMode == GameMode::Uber)
        taxiMeter->Owner().Parent()->SetActive(false);
    Refresh();
}

Needle* CarInteriorGraphics::AddNeedle(const NeedleProperties& properties, float speed) {
    // Gives null when the properties name no object, which is how a model omits its speed, fuel or
    // temperature needle. The rev needle and the steering wheel must have one, since
    // CarInteriorUpdate uses them unchecked.
    return Owner().AddComponent<Needle>().Initialize(properties, speed, true);
}

void CarInteriorGraphics::InstantiateMirror(bool withMirror) {
    if (!withMirror) {
        ActivateMirror(false);
    } else if (const auto glass = FindMaterial(*dashboardRenderer, MaterialType::InteriorMirror)) {
        // Unlit and white, so the camera's picture appears without the cabin's shading or a tint.
        glass->shader = Shader::Unlit;
        glass->SetColor(kWhite).SetTexture(property::kMainTexture, mirrorCamera->targetTexture);
    }
}

void CarInteriorGraphics::ActivateMirror(bool val) {
    mirrorCamera->Owner().SetActive(val);
}

void CarInteriorGraphics::Refresh() {
    // The blinkers need their lamps before the base Refresh switches them.
    InitializeBlinker(leftBlinker, rightBlinker);
    GenericCarGraphics::Refresh();
    StopLights();
    UpdateSeatbelt(seatbelt);
}

void CarInteriorGraphics::CarInteriorUpdate(float RPM, float currentFuelPercent, float speed, float steerPercent) {
    revNeedle->UpdateNeedle(Share(RPM, maxRPMOnDashboard));
    if (speedNeedle)
        speedNeedle->UpdateNeedle(Share(speed, maxSpeedOnDashboard));
    if (speedText)
        speedText->text = std::to_string(GeneralFunctions::GetSpeed(speed));
    if (temperatureNeedle)
        temperatureNeedle->UpdateNeedle(engineOn ? kWarmEnginePercent : 0);
    if (fuelNeedle)
        fuelNeedle->UpdateNeedle(engineOn ? currentFuelPercent : 0);

    steeringWheel->UpdateNeedle(steerPercent);
    // The wheel's smoothed angle, not steerPercent, drives the hands and body, so they move with
    // the wheel as drawn. An angle of -0.4 plays TurnRight at 0.4.
    const float turn = steeringWheel->GetAngle();
    driverIkController->StartStopUpdateIK(turn);
    const std::string_view pose = turn > 0 ? "TurnLeft" : "TurnRight";
    driverAnimator->SetTrigger(pose);
    driverAnimator->PlayAt(pose, std::abs(turn));
}

void CarInteriorGraphics::UpdateMainLights(int lightsState) {
    if (lightsState < 0 || lightsState > 2)
        return;
    lightsShort->SetActive(lightsState > 0);
    // High beam keeps the low beam lit too: 2 switches both on, 1 only lightsShort, and 0 neither.
    lightsLong->SetActive(lightsState == 2);
    if (lightsFog)
        lightsFog->SetActive(false);
    if (guagesMaterial)
        MaterialLight::SetLight(*guagesMaterial, lightsState > 0);
}

void CarInteriorGraphics::UpdateLowFuel(bool low) {
    Log::Info("LOW FUEL {}", low ? "True" : "False");
    lowFuelRenderer->SetActive(low);
}

void CarInteriorGraphics::UpdateEngineOn(bool on) {
    if (on) {
        Log::Info("UPDATE ENGINE ON");
        StartRoutine(StarTEngineLights());
    } else if (fuelNeedle) {
        fuelNeedle->UpdateNeedle(0);
    }
}

// Flips both lamps about every 0.1 s for 2 s, some 20 times, and ends with both off whatever the
// last flip left. If OnDisable stops the routine midway, the StopLights in Refresh puts them out.
Routine CarInteriorGraphics::StarTEngineLights() {
    constexpr float kFlickerSeconds = 2, kFlipSeconds = 0.1f;
    const float end = Time::Now() + kFlickerSeconds;
    while (Time::Now() < end) {
        co_await Seconds{kFlipSeconds};
        engineRenderer->SetActive(!engineRenderer->IsActive());
        oilRenderer->SetActive(!oilRenderer->IsActive());
    }
    StopLights();
}

void CarInteriorGraphics::StopLights() {
    engineRenderer->SetActive(false);
    oilRenderer->SetActive(false);
}

void CarInteriorGraphics::UpdateWipers(int state, bool isInterior) {
    GenericCarGraphics::UpdateWipers(state, isInterior);
    wipersRenderer->SetActive(state != 0);
}

void CarInteriorGraphics::UpdateSeatbelt(bool fastened) {
    seatbeltRenderer->SetActive(!fastened);
}

void CarInteriorGraphics::UpdateCruiseControl(bool on) {
    cruiseControlRenderer->SetActive(on);
}

void CarInteriorGraphics::UpdateSportMode(bool on) {
    sportModeLight->SetActive(on);
}

void CarInteriorGraphics::UpdateHandbrakeLight(bool on) {
    handbrakeLight->SetActive(on);
}

void CarInteriorGraphics::UpdateHazardLights(bool on, bool isMine) {
    GenericCarGraphics::UpdateHazardLights(on, isMine);
    hazardLightsRenderer->SetActive(on);
}

void CarInteriorGraphics::UpdateTaxiMeter(int prize) {
    taxiMeter->text = std::to_string(prize);
}

} // namespace fc
