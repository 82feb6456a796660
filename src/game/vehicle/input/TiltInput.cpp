#include "game/vehicle/input/TiltInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace fc {
namespace {

/// The reading that gives full lock at sensitivity 1.
constexpr float kMaxXTilt = 1;
constexpr float kButtonTiltReturnPerSecond = 4;

} // namespace

void TiltInput::InitializeInput(float sensitivity, AccelerationScript* driveModeSlider, PedalScript* accelerationSlider,
                                PedalScript* brakeSlider) {
    GenericInput::InitializeInput(sensitivity, driveModeSlider, accelerationSlider, brakeSlider);
    tiltSensitivity = sensitivity;
}

float TiltInput::Steer(float) {
    buttonTilt = IsTurning() ? GenericInput::Steer(buttonTilt)
                             : MoveTowards(buttonTilt, 0, kButtonTiltReturnPerSecond * Time::DeltaTime());
    return Clamp(Input::Acceleration().x / kMaxXTilt * tiltSensitivity + buttonTilt, -1, 1);
}

} // namespace fc
