/*
 * Turns touches into one record of camera wishes per frame. Button events keep count of the
 * fingers on the camera area and note the ids of the first two; GetCameraInput then uses that
 * count to choose between turning and zooming. A drag passes from Idle through Begun to Moving,
 * and only Moving turns the camera.
 */
#include "game/vehicle/input/CameraInput.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/core/input/UserInputManager.h"

namespace fc {
namespace {

constexpr std::string_view kCameraArea = "MoveCameraButton";
/// A finger must move this far along one axis before it turns the camera.
constexpr float kDragThresholdPixels = 20;
constexpr float kDegreesPerScreen = 360;

} // namespace

void CameraInput::InitializeInput() {
    // Subscribing twice would count each finger twice, so a repeated call does nothing until
    // DisableInput clears the flag.
    if (std::exchange(initialized, true))
        return;
    UserInputManager::onButtonDown.Add(this, &CameraInput::Pressed);
    UserInputManager::onButtonUp.Add(this, &CameraInput::Released);
}

void CameraInput::DisableInput() {
    initialized = false;
    UserInputManager::onButtonDown.RemoveAll(this);
    UserInputManager::onButtonUp.RemoveAll(this);
}

void CameraInput::Pressed(GameObject& button, int id) {
    if (button.Name() != kCameraArea)
        return;
    const int fingers = ++cameraInputProperties.inputOnRotateZoomCameraButton;
    if (fingers == 1)
        firstId = id;
    else if (fingers == 2)
        secondId = id;
}

void CameraInput::Released(GameObject& button, int) {
    // A finger may have come down before anybody listened.
    int& fingers = cameraInputProperties.inputOnRotateZoomCameraButton;
    if (button.Name() == kCameraArea && fingers > 0)
        --fingers;
}

const CameraInputProperties& CameraInput::GetCameraInput() {
    CameraInputProperties& input = cameraInputProperties;
    if (!initialized)
        return input;

    const int fingers = input.inputOnRotateZoomCameraButton;
    input.doubleTap = GetInputDoubleClick();
    input.rotateCamera = fingers == 2 ? Vec2{} : GetInputForRotate(firstId);
    input.zoomInOutCamera = Input::Pinch() + (fingers == 2 ? GetInputForZoom(firstId, secondId) : 0);
    // Lifting one finger of a pinch thus starts a new drag from where the other one rests, without
    // a jump. It also keeps a touch outside the area from building up a drag, since it is back at
    // Idle before the next frame.
    if (fingers != 1)
        drag = Drag::Idle;
    if (fingers != 1 && fingers != 2)
        firstId = secondId = 0;
    return input;
}

Vec2 CameraInput::GetInputForRotate(int touchId) {
    // Only the first finger on the screen turns the camera: later ones belong to a hand that is driving.
    const Touch* touch = touchId == 0 ? Input::FindTouch(touchId) : nullptr;
    if (!touch)
        return {};

    if (drag == Drag::Idle) {
        drag = Drag::Begun;
        touchPosition = touch->position;
    }
    if (drag == Drag::Begun) {
        for (const int axis : {0, 1}) {
            if (std::abs(touch->position[axis] - touchPosition[axis]) > kDragThresholdPixels) {
                drag = Drag::Moving;
                // The axis that crossed the threshold counts from here, so the pixels spent on
                // crossing it do not turn the camera.
                touchPosition[axis] = touch->position[axis];
            }
        }
    }
    if (drag != Drag::Moving)
        return {};

    // A drag of 100 pixels to the right on a screen 1000 wide gives 360 * -100 / 1000 = -36
    // degrees, returned in y as a turn round the vertical.
    const Vec2 turn = kDegreesPerScreen * (touchPosition - touch->position) / Screen::Size();
    touchPosition = touch->position;
    return {turn.y, turn.x};
}

float CameraInput::GetInputForZoom(int touchIdFirst, int touchIdSecond) {
    const Touch* first = Input::FindTouch(touchIdFirst);
    const Touch* second = Input::FindTouch(touchIdSecond);
    if (!first || !second)
        return 0;
    Log::Info("ZOOM CAMERA");
    // Taking off each finger's last movement gives the distance of the frame before. Closing from
    // 500 to 300 pixels on a screen 1000 wide returns 0.2; spreading gives a negative value.
    const float before = Distance(first->position - first->deltaPosition, second->position - second->deltaPosition);
    return (before - Distance(first->position, second->position)) / Screen::Size().x;
}

bool CameraInput::GetInputDoubleClick() {
    return std::ranges::any_of(
        Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began && touch.tapCount == 2; });
}

} // namespace fc
