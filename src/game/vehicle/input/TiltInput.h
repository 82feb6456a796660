#pragma once

#include "game/vehicle/input/GenericInput.h"

namespace fc {

/// Steers by the device's sideways tilt. The turn buttons and the steering keys add a tilt of their own, for machines
/// that cannot be tilted.
class TiltInput final : public GenericInput {
public:
    void InitializeInput(float sensitivity, AccelerationScript* driveModeSlider, PedalScript* accelerationSlider,
                         PedalScript* brakeSlider) override;
    void UpdateTilt(float newOrigin) override { origin = newOrigin; }

protected:
    float Steer(float previous) override;

private:
    /// How far forward the device rests; it has no bearing on the steering.
    float origin = -0.6f;
    float tiltSensitivity = 1;
    float buttonTilt = 0;
};

} // namespace fc
