#pragma once

#include "engine/scene/Layers.h"
#include "game/vehicle/cameras/CameraOrbiter.h"
#include "game/vehicle/cameras/GenericCameraScript.h"

namespace fc {

/// The chase camera. It trails the car's turns, orbits it as the player drags, slides out of buildings, and with
/// auto-rotate swings back behind the car, or in front of it in reverse. A vehicle between the car and the camera, such
/// as one queued close behind, only pulls the lens in front of it for as long as it stands there: unlike buildings,
/// vehicles move on, and the view should come back with them gone.
class ExteriorCamera final : public GenericCameraScript {
public:
    void InitializeCamera(GameObject* followPoint, GameObject* watchPoint, GameObject* listenerHolder,
                          const CameraProperties& camProperties, bool cameraAutoRotate) override;
    void Follow(int velocity, bool drive) override;
    void ResetCameraPosition(bool doubleTap, bool drive) override;
    void RotateCamera(Vec2 input) override;
    float ZoomCamera(float input) override { return cameraOrbiter.ZoomCamera(input); }
    void SetCameraPosition() override;

    const CameraOrbiter& Orbiter() const { return cameraOrbiter; }

    /// The layers of the vehicles that the lens pulls in front of; none by default.
    LayerMask vehicleMask = 0;

private:
    bool IsBehindBuilding() const;
    void LeaveBuilding();
    void KeepOutOfVehicles();
    void AutoRotate(int velocity, bool drive);

    Ref<GameObject> lookAtPointTransform;
    CameraOrbiter cameraOrbiter;
    bool autoRotate = false;
    /// The drive direction that the camera last swung round for.
    bool driveFront = true;
    float elapsedResetCameraTime = 0;
};

} // namespace fc
