#pragma once

#include "engine/scene/Layers.h"
#include "game/vehicle/cameras/CameraOrbiter.h"
#include "game/vehicle/cameras/GenericCameraScript.h"

#include <optional>

namespace fc {

/// The chase camera. It trails the car's turns, orbits it as the player drags, and with auto-rotate swings back behind
/// the car, or in front of it in reverse. While a building stands between the car and the orbit, the orbit zooms in a
/// metre a frame, and at its least radius swings round the car to a clear side; the zoom stays until a reset.
/// The orbit glides, so the lens itself keeps in front of what stands on its line: a building, or a vehicle such as a
/// car queued close behind, pulls it in for as long as it stands there, and it eases in and back out rather than
/// jumping. It never passes into a wall: a probe ahead of the line as it sweeps sideways sees a wall coming, so the
/// lens is easing in before the wall meets the line.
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
    /// Whether a building stands on the line from the car to the orbit.
    bool OrbitBehindBuilding() const;
    /// Places the lens on the line from the car to the orbit, in front of what stands in it.
    void PullInFrontOfObstacles();
    /// Metres along the line from the car, short of `end`, to the first thing of the mask in the way, if any.
    std::optional<float> ClearReach(Vec3 end, Vec3 back, LayerMask mask) const;
    void AutoRotate(int velocity, bool drive);

    Ref<GameObject> lookAtPointTransform;
    CameraOrbiter cameraOrbiter;
    bool autoRotate = false;
    /// The drive direction that the camera last swung round for.
    bool driveFront = true;
    float elapsedResetCameraTime = 0;
    /// How far the lens stands in from the orbit, in metres.
    float pulledIn = 0;
    /// Where the orbit stood in the last frame.
    std::optional<Vec3> lastOrbit;
};

} // namespace fc
