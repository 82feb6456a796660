#pragma once

#include "engine/core/Ref.h"
#include "game/vehicle/input/IUserInput.h"

namespace fc {

class GameObject;

/// What the driving schemes share: pedals, lever and switches, known by the names of the HUD's buttons. The turn,
/// throttle and brake buttons work in every scheme, because keys press them even where they are not shown.
class GenericInput : public IUserInput, public Tracked {
public:
    InputProperties& GetUserInput(bool sliderPedals) override;
    void InitializeInput(float tiltSensitivity, AccelerationScript* driveModeSlider, PedalScript* accelerationSlider,
                         PedalScript* brakeSlider) override;
    void DisableInput() override;
    void DisableCruiseControl() override { inputProperties.cruiseControl = false; }
    void UpdateTilt(float) override {}
    void EnableInput() override { initialized = true; }

protected:
    /// Share of the full lock per second while a turn button is held.
    static constexpr float kTurnSpeed = 1.8f;

    virtual void Pressed(GameObject& button, int id);
    virtual void Released(GameObject& button, int id);
    virtual void Clicked(GameObject& button, int id);
    /// This frame's steering, -1..1. Here the turn buttons move it, and it stays where they leave it.
    virtual float Steer(float previous);

    bool IsTurning() const { return turnLeft || turnRight; }

private:
    void SetHeld(const GameObject& button, bool held);
    void ReadSliderPedals();
    void ReadButtonPedals();

    InputProperties inputProperties;
    bool initialized = false;

    bool turnLeft = false;
    bool turnRight = false;
    bool acceleration = false;
    bool brake = false;
    bool flash = false;
    bool horn = false;
    float accelerationValue = 0;
    float brakeValue = 0;
    bool pushingAccelerator = false;
    bool pushingBrake = false;

    Ref<AccelerationScript> driveModeScript;
    Ref<PedalScript> accelerationScript;
    Ref<PedalScript> brakeScript;
};

} // namespace fc
