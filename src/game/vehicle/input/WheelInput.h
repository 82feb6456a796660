#pragma once

#include "engine/core/Math.h"
#include "game/vehicle/input/GenericInput.h"

#include <optional>

namespace fc {

/// Steers with the wheel "SteeringWheelUI" on the screen: one whole turn is full lock. The turn buttons turn it too.
class WheelInput final : public GenericInput {
public:
    void InitializeInput(float tiltSensitivity, AccelerationScript* driveModeSlider, PedalScript* accelerationSlider,
                         PedalScript* brakeSlider) override;

protected:
    void Pressed(GameObject& button, int id) override;
    void Released(GameObject& button, int id) override;
    float Steer(float previous) override;

private:
    /// Follows the finger at that point of the screen.
    void WheelPressed(Vec2 position);
    float CalculateSteerWheel() const;

    Ref<GameObject> wheelGraphic;
    bool wheelPressed = false;
    /// -1 for the mouse.
    int touchId = -1;
    /// Where round the wheel the finger was in the last frame; empty when it has just come down.
    std::optional<float> oldAngle;
    /// Degrees, positive to the right.
    float currentSteerWheelRotation = 0;
};

} // namespace fc
