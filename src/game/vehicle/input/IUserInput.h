#pragma once

#include "game/core/GameEnums.h"
#include "game/vehicle/input/InputProperties.h"

#include <memory>

namespace fc {

class AccelerationScript;
class PedalScript;

/// A driving scheme: it turns what the player does with the HUD's controls into one record a frame.
class IUserInput {
public:
    virtual ~IUserInput() = default;

    /// Updates the record, which lives as long as the scheme. Call once a frame.
    virtual InputProperties& GetUserInput(bool sliderPedals) = 0;
    /// Starts listening to the buttons, and puts the lever to forward and the pedals to rest. A layout that has no
    /// pedal sliders passes null for them.
    virtual void InitializeInput(float tiltSensitivity, AccelerationScript* driveModeSlider,
                                 PedalScript* accelerationSlider, PedalScript* brakeSlider) = 0;
    /// Stops listening, and freezes the record.
    virtual void DisableInput() = 0;
    virtual void DisableCruiseControl() = 0;
    virtual void UpdateTilt(float origin) = 0;
    /// Lets the record change again; it does not resume listening.
    virtual void EnableInput() = 0;
};

/// The scheme for a choice in the settings.
std::unique_ptr<IUserInput> CreateUserInput(InputOptions option);

} // namespace fc
