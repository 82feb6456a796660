#pragma once

#include "game/vehicle/cameras/CameraProperties.h"

namespace fc {

/// A place on a sphere that the player can move, and a second one that glides after it.
class CameraOrbiter {
public:
    /// The pose and limits become the current ones and those that a reset returns to. The shown pose is left where
    /// it is, so a new camera swings out from the centre.
    void InitializeValues(const CameraProperties& camProperties) { InitializeValues(camProperties.cameraInGame); }
    void InitializeValues(const CameraGarageProperties& camProperties) { InitializeValues(camProperties.cameraIdle); }
    /// The share of the remaining way that the glide covers per second, from now on.
    void SetLerpSpeed(float speed) { lerpSpeed = lerpDefaultSpeed = speed; }

    /// Turns by `input` degrees (x: elevation, y: round the vertical), glides for one frame, and gives the shown
    /// offset from the centre.
    Vec3 SphericalToCartesian(Vec2 input);
    /// Aims for that offset from the centre.
    void CartesianToSpherical(Vec3 position);
    void AdjustBasicValues(const CameraBasicValue& basicValue) { target = basicValue; }
    /// Positive input moves away. Gives the new radius.
    float ZoomCamera(float input);
    /// Glides back behind the car, or in front of it when `drive` is false, at this speed until the next drag.
    void ResetCamera(bool drive, float speed);
    /// Whether the pose is away from where `ResetCamera` would put it.
    bool CameraWasMoved(bool drive) const;

    float GetBaseAngle() const { return target.baseAngle; }
    /// Where the glide is heading.
    const CameraBasicValue& Target() const { return target; }
    float MinZoom() const { return defaultCameraValue.minZoom; }

    /// Drops the jitter of a resting finger, and softens the rest a little.
    static Vec2 ApplyDeadZone(Vec2 input);

private:
    void InitializeValues(const CameraValue& value);
    CameraBasicValue RestingPose(bool drive) const;

    CameraValue defaultCameraValue;
    CameraBasicValue target;
    CameraBasicValue shown{0, 0, 0};
    float lerpSpeed = 10;
    float lerpDefaultSpeed = 2;
};

} // namespace fc
