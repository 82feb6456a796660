#pragma once

#include "game/vehicle/cameras/GenericCameraScript.h"

namespace fc {

/// The driver's view: it widens with speed, and the player can glance a little to each side.
class InteriorCamera final : public GenericCameraScript {
public:
    void InitializeCamera(GameObject* followPoint, GameObject* watchPoint, GameObject* listenerHolder,
                          const CameraProperties& camProperties, bool cameraAutoRotate) override;
    void Follow(int velocity, bool drive) override;
    void RotateCamera(Vec2 input) override;

private:
    float restingFieldOfView = 0;
    /// Pitch and yaw, in degrees.
    Vec2 glance;
};

} // namespace fc
