#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fc {

class GameObject;

/// What the player asks of the camera in this frame.
struct CameraInputProperties {
    /// Degrees: x from the vertical drag, y from the horizontal one. Dragging right or up is negative.
    Vec2 rotateCamera;
    /// How far two fingers closed, in screen widths.
    float zoomInOutCamera = 0;
    /// The fingers resting on the camera area.
    int inputOnRotateZoomCameraButton = 0;
    bool doubleTap = false;
};

/// Reads drags and pinches on the button "MoveCameraButton", and double taps anywhere.
class CameraInput : public Tracked {
public:
    virtual ~CameraInput() = default;

    void InitializeInput();
    void DisableInput();
    /// Updates the record, which lives as long as this object. Call once a frame.
    const CameraInputProperties& GetCameraInput();

protected:
    virtual Vec2 GetInputForRotate(int touchId);
    virtual float GetInputForZoom(int touchIdFirst, int touchIdSecond);
    virtual bool GetInputDoubleClick();

private:
    enum class Drag { Idle, Begun, Moving };

    void Pressed(GameObject& button, int id);
    void Released(GameObject& button, int id);

    CameraInputProperties cameraInputProperties;
    bool initialized = false;
    int firstId = 0;
    int secondId = 0;
    Drag drag = Drag::Idle;
    /// Pixels, as of the last frame.
    Vec2 touchPosition;
};

} // namespace fc
