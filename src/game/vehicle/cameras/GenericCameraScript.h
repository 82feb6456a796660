#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

namespace fc {

class Camera;
struct CameraProperties;

/// The root of a gameplay camera's template. As it stands it sits still on its holder and carries the listener.
class GenericCameraScript : public Component {
public:
    Ref<Camera> myCamera;
    /// The child that the player's drags move or turn.
    Ref<GameObject> rotateAroundTransform;
    /// Below it, the carrier of the camera.
    Ref<GameObject> zoomTransform;

    virtual void InitializeCamera(GameObject* followPoint, GameObject* watchPoint, GameObject* listenerHolder,
                                  const CameraProperties& camProperties, bool cameraAutoRotate);
    /// Sets how far the camera sees each layer.
    virtual void SetCameraQuality(QualityLevel qualityLevel, GameCities city, bool raining);
    virtual void SetTarget(GameObject* newTarget);
    /// The camera's own position when it has no target.
    virtual Vec3 GetTargetPosition() const;
    /// A camera that is switched off keeps following.
    virtual void EnableCamera(bool state);
    virtual void SetCameraAtStart(float /*angle*/) {}
    /// Each frame, with the car's speed in km/h; `drive` is false while it is in reverse.
    virtual void Follow(int velocity, bool drive);
    virtual void ResetCameraPosition(bool /*doubleTap*/, bool /*drive*/) {}
    /// Degrees: x up and down, y round the vertical.
    virtual void RotateCamera(Vec2 /*input*/) {}
    virtual float ZoomCamera(float /*input*/) { return 0; }
    /// Catches up with the target at once.
    virtual void SetCameraPosition() {}

protected:
    GenericCameraScript() = default;

    Ref<GameObject> target;

private:
    Ref<GameObject> audioListener;
    /// Metres added to every drawing distance.
    float increaseValue = 0;
};

} // namespace fc
