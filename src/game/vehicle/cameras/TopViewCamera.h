#pragma once

#include "game/vehicle/cameras/GenericCameraScript.h"

namespace fc {

/// A view from above that changes its height to get past a building between it and the car.
class TopViewCamera final : public GenericCameraScript {
public:
    void InitializeCamera(GameObject* followPoint, GameObject* watchPoint, GameObject* listenerHolder,
                          const CameraProperties& camProperties, bool cameraAutoRotate) override;
    void Follow(int velocity, bool drive) override;
};

} // namespace fc
