/*
 * Gathers the driver's wishes in one record that lasts from frame to frame. Button events set held
 * flags or flip switches as they arrive, and GetUserInput, meant for each frame, turns the held
 * flags into steering and pedal travel. Steering and the button pedals build on their previous
 * values, so calling it twice in a frame would move them twice. A derived scheme changes the
 * steering by overriding Steer.
 */
#include "game/vehicle/input/GenericInput.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/input/UserInputManager.h"
#include "game/vehicle/input/AccelerationScript.h"
#include "game/vehicle/input/PedalScript.h"

namespace fc {
namespace {

constexpr float kAccelerationPerSecond = 2;
constexpr float kBrakePerSecond = 2;
constexpr int kLightsStates = 3;
constexpr int kWipersStates = 3;

constexpr std::pair<std::string_view, bool InputProperties::*> kSwitches[] = {
    {"CruiseControlButton", &InputProperties::cruiseControl},
    {"TurnLeftLightButton", &InputProperties::leftBlinker},
    {"TurnRightLightButton", &InputProperties::rightBlinker},
    {"HazardLightsButton", &InputProperties::hazardLights},
    {"SeatbeltButton", &InputProperties::seatbelt},
    {"HandbrakeButton", &InputProperties::handbrake},
    {"EngineButton", &InputProperties::engineOn},
    {"SportModeButton", &InputProperties::sportMode},
};

/// Lets a held button press a slider pedal, and gives the pedal's travel.
float WorkPedal(PedalScript& pedal, bool held, bool& wasHeld) {
    // Release is called only in the frame where the button is found let go, so a pedal that no
    // button has pushed is left alone.
    if (held)
        pedal.Push();
    else if (wasHeld)
        pedal.Release();
    wasHeld = held;
    return pedal.GetInput();
}

} // namespace

void GenericInput::InitializeInput(float, AccelerationScript* driveModeSlider, PedalScript* accelerationSlider,
                                   PedalScript* brakeSlider) {
    // A repeated call is ignored along with its arguments: the lever and pedals of the first call
    // stay until DisableInput allows another.
    if (std::exchange(initialized, true))
        return;
    UserInputManager::onButtonDown.Add(this, &GenericInput::Pressed);
    UserInputManager::onButtonUp.Add(this, &GenericInput::Released);
    UserInputManager::onButtonClick.Add(this, &GenericInput::Clicked);

    driveModeScript = driveModeSlider;
    accelerationScript = accelerationSlider;
    brakeScript = brakeSlider;
    if (driveModeSlider)
        driveModeSlider->Initialize(0);
    for (PedalScript* pedal : {accelerationSlider, brakeSlider})
        if (pedal)
            pedal->Initialize(0);
}

void GenericInput::DisableInput() {
    initialized = false;
    UserInputManager::onButtonDown.RemoveAll(this);
    UserInputManager::onButtonUp.RemoveAll(this);
    UserInputManager::onButtonClick.RemoveAll(this);
}

InputProperties& GenericInput::GetUserInput(bool sliderPedals) {
    if (!initialized)
        return inputProperties;

    inputProperties.steerPercent = Steer(inputProperties.steerPercent);
    // Both sliders are needed; with either missing, the pedals are worked from the held flags
    // alone.
    if (sliderPedals && accelerationScript && brakeScript)
        ReadSliderPedals();
    else
        ReadButtonPedals();
    if (driveModeScript)
        inputProperties.driveMode = driveModeScript->GetInput();
    inputProperties.flash = flash;
    inputProperties.horn = horn;
    return inputProperties;
}

float GenericInput::Steer(float previous) {
    const float step = kTurnSpeed * Time::DeltaTime();
    // Right is applied before left, so with both held the steps cancel, except at full right,
    // where the clamp swallows the first and the wheel comes back by one step. From straight to
    // full lock takes 1 / 1.8, about 0.56 seconds.
    const float steer = turnRight ? std::min(previous + step, 1.0f) : previous;
    return turnLeft ? std::max(steer - step, -1.0f) : steer;
}

void GenericInput::ReadSliderPedals() {
    inputProperties.accelerationPercent = WorkPedal(*accelerationScript, acceleration, pushingAccelerator);
    inputProperties.brakePercent = WorkPedal(*brakeScript, brake, pushingBrake);
    // Any travel turns the engine on, so an engine switched off with the throttle pressed is on
    // again at the next reading.
    if (inputProperties.accelerationPercent > 0)
        inputProperties.engineOn = true;
    if (inputProperties.accelerationPercent > 0 || inputProperties.brakePercent > 0)
        DisableCruiseControl();
}

void GenericInput::ReadButtonPedals() {
    const float deltaTime = Time::DeltaTime();
    if (acceleration) {
        inputProperties.engineOn = true;
        accelerationValue += kAccelerationPerSecond * deltaTime;
        // Full throttle overrules the brake.
        if (accelerationValue > 1) {
            accelerationValue = 1;
            brakeValue = 0;
        }
    } else {
        // The throttle runs down as fast as it builds up, so from full it takes half a second to
        // reach 0.
        accelerationValue = MoveTowards(accelerationValue, 0, kAccelerationPerSecond * deltaTime);
    }
    // The brake builds up over half a second but drops to 0 at once. At full throttle it has just
    // been zeroed, so if held it gets a single step, such as 2 * 0.02 = 0.04 in a frame of 0.02
    // seconds.
    brakeValue = brake ? std::min(brakeValue + kBrakePerSecond * deltaTime, 1.0f) : 0;

    inputProperties.accelerationPercent = accelerationValue;
    inputProperties.brakePercent = brakeValue;
    // Tests the buttons rather than the values, so a throttle still running down does not cancel a
    // cruise control that was just switched on.
    if (acceleration || brake)
        DisableCruiseControl();
}

void GenericInput::Pressed(GameObject& button, int) {
    SetHeld(button, true);
}

void GenericInput::Released(GameObject& button, int) {
    SetHeld(button, false);
}

void GenericInput::SetHeld(const GameObject& button, bool held) {
    static constexpr std::pair<std::string_view, bool GenericInput::*> kHoldButtons[] = {
        {"TurnLeft", &GenericInput::turnLeft},
        {"TurnRight", &GenericInput::turnRight},
        {"AccelerationButton", &GenericInput::acceleration},
        {"BrakeButton", &GenericInput::brake},
        {"FlashButton", &GenericInput::flash},
        {"HornButton", &GenericInput::horn},
    };
    // A button without a row here changes nothing. A new held control needs a flag and a row.
    for (const auto& [name, flag] : kHoldButtons)
        if (name == button.Name())
            this->*flag = held;
}

void GenericInput::Clicked(GameObject& button, int) {
    const std::string& name = button.Name();
    // The flip comes before the special cases, which rely on it: the engine button's first child
    // is shown by the new engine state, not the old one.
    for (const auto& [switchName, flag] : kSwitches)
        if (switchName == name)
            inputProperties.*flag = !(inputProperties.*flag);

    // With the right blinker on, a click on the left one sets left and clears right, so these two
    // buttons do not leave both lit. Lights and wipers step through 0, 1, 2 and back to 0.
    if (name == "TurnLeftLightButton")
        inputProperties.rightBlinker = false;
    else if (name == "TurnRightLightButton")
        inputProperties.leftBlinker = false;
    else if (name == "LightsButton")
        inputProperties.lightsState = (inputProperties.lightsState + 1) % kLightsStates;
    else if (name == "WipersButton")
        inputProperties.wipersState = (inputProperties.wipersState + 1) % kWipersStates;
    else if (name == "EngineButton" && button.ChildCount() > 0)
        button.Child(0).SetActive(inputProperties.engineOn);
    else if (name == "DriveLeverKey" && driveModeScript)
        driveModeScript->Toggle();
}

} // namespace fc
