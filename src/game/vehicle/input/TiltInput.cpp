#include "game/vehicle/input/TiltInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/vehicle/input/DrivingKeys.h"

#include <algorithm>

namespace fc {
namespace {

/// The reading that gives full lock at sensitivity 1.
constexpr float kMaxXTilt = 1;
constexpr float kButtonTiltReturnPerSecond = 4;

/// 1 while a key of the right turn is held, -1 for the left one: the tilt layout shows no turn buttons.
int SteeringKeys() {
    const auto held = [](std::string_view control) {
        return std::ranges::any_of(KeysOf(control), [](std::string_view key) { return Input::IsKeyHeld(key); });
    };
    return static_cast<int>(held("TurnRight")) - static_cast<int>(held("TurnLeft"));
}

} // namespace

void TiltInput::InitializeInput(float sensitivity, AccelerationScript* driveModeSlider, PedalScript* accelerationSlider,
                                PedalScript* brakeSlider) {
    GenericInput::InitializeInput(sensitivity, driveModeSlider, accelerationSlider, brakeSlider);
    tiltSensitivity = sensitivity;
}

float TiltInput::Steer(float) {
    const int keys = SteeringKeys();
    if (IsTurning())
        buttonTilt = GenericInput::Steer(buttonTilt);
    else if (keys != 0)
        buttonTilt = Clamp(buttonTilt + static_cast<float>(keys) * kTurnSpeed * Time::DeltaTime(), -1, 1);
    else
        buttonTilt = MoveTowards(buttonTilt, 0, kButtonTiltReturnPerSecond * Time::DeltaTime());
    return Clamp(Input::Acceleration().x / kMaxXTilt * tiltSensitivity + buttonTilt, -1, 1);
}

} // namespace fc
