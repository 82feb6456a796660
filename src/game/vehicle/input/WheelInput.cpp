/*
 * Keeps the wheel's rotation in degrees and derives the steering from it. Pressed and Released
 * only note whether a pointer holds the wheel and which one. The rotation changes in Steer, which
 * follows the pointer, else obeys the turn buttons, else runs back to straight, and then turns the
 * graphic to match.
 */
#include "game/vehicle/input/WheelInput.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Rect.h"

namespace fc {
namespace {

constexpr std::string_view kWheelName = "SteeringWheelUI";
constexpr float kFullLockDegrees = 360;
constexpr float kReturnDegreesPerSecond = 300;

} // namespace

void WheelInput::InitializeInput(float tiltSensitivity, AccelerationScript* driveModeSlider,
                                 PedalScript* accelerationSlider, PedalScript* brakeSlider) {
    GenericInput::InitializeInput(tiltSensitivity, driveModeSlider, accelerationSlider, brakeSlider);
    wheelGraphic = GameObject::Find(kWheelName);
    if (const GameObject* parent = wheelGraphic ? wheelGraphic->Parent() : nullptr; parent && parent->Parent())
        Log::Info("VOLAN {}", parent->Parent()->Name());
}

void WheelInput::Pressed(GameObject& button, int id) {
    GenericInput::Pressed(button, id);
    if (button.Name() == kWheelName) {
        wheelGraphic = button;
        wheelPressed = true;
        touchId = id;
        // Without this the first frame would measure from where the previous grip ended, and the
        // wheel would jump.
        oldAngle.reset();
    }
}

void WheelInput::Released(GameObject& button, int id) {
    GenericInput::Released(button, id);
    if (button.Name() == kWheelName)
        wheelPressed = false;
}

float WheelInput::Steer(float) {
    if (wheelPressed && wheelGraphic) {
        // A touch that cannot be found leaves the rotation as it is for this frame.
        if (touchId < 0)
            WheelPressed(Input::MousePosition());
        else if (const Touch* touch = Input::FindTouch(touchId))
            WheelPressed(touch->position);
    } else if (IsTurning()) {
        // The base class works in fractions of full lock: 180 degrees go in as 0.5, and the result
        // is scaled back to degrees.
        currentSteerWheelRotation = GenericInput::Steer(CalculateSteerWheel()) * kFullLockDegrees;
    } else {
        currentSteerWheelRotation =
            MoveTowards(currentSteerWheelRotation, 0, kReturnDegreesPerSecond * Time::DeltaTime());
    }
    if (wheelGraphic)
        wheelGraphic->SetLocalEulerAngles({0, 0, -currentSteerWheelRotation});
    return CalculateSteerWheel();
}

void WheelInput::WheelPressed(Vec2 position) {
    // The centre is looked up each time, because the window may have been resized.
    const Vec2 toCentre = wheelGraphic->Require<ui::Rect>().ScreenCenter() - position;
    const float angle = std::atan2(toCentre.y, toCentre.x) * kRadToDeg;
    const float clockwise = DeltaAngle(angle, oldAngle.value_or(angle));
    // Adding up small turns, instead of using the angle itself, is what lets the wheel pass 180
    // degrees and reach 360.
    currentSteerWheelRotation = Clamp(currentSteerWheelRotation + clockwise, -kFullLockDegrees, kFullLockDegrees);
    oldAngle = angle;
}

float WheelInput::CalculateSteerWheel() const {
    return currentSteerWheelRotation / kFullLockDegrees;
}

} // namespace fc
