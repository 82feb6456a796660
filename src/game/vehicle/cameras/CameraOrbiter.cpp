/*
 * Keeps two poses on a sphere: a target, which input, zoom and resets change at once, and a shown
 * one that glides after it. Only SphericalToCartesian moves the shown pose, so it has to be called
 * every frame, with zero input too, for a zoom or reset to become visible.
 */
#include "game/vehicle/cameras/CameraOrbiter.h"

#include "engine/core/Time.h"

namespace fc {
namespace {

constexpr float kDeadZoneDegrees = 0.05f;
constexpr float kInputScale = 0.96f;
constexpr float kMetresPerZoomInput = 5;
constexpr float kMovedDegrees = 1;
constexpr float kMovedMetres = 1;

} // namespace

Vec2 CameraOrbiter::ApplyDeadZone(Vec2 input) {
    // An input of 0.04 gives 0, and an input of 1 gives 0.96.
    const auto apply = [](float value) { return std::abs(value) > kDeadZoneDegrees ? value * kInputScale : 0; };
    return {apply(input.x), apply(input.y)};
}

void CameraOrbiter::InitializeValues(const CameraValue& value) {
    defaultCameraValue = value;
    target = value.basicValue;
}

Vec3 CameraOrbiter::SphericalToCartesian(Vec2 input) {
    if (SqrLength(input) >= 1e-10f)
        lerpSpeed = lerpDefaultSpeed;

    const Vec2 turn = ApplyDeadZone(input);
    target.baseAngle = std::fmod(target.baseAngle + turn.y, 360.0f);
    target.elevationAngle = Clamp(std::fmod(target.elevationAngle + turn.x, 360.0f),
                                  defaultCameraValue.minElevationAngle, defaultCameraValue.maxElevationAngle);

    // At speed 2 and a frame of 0.02 s, the glide covers 4% of the remaining way.
    const float share = Time::DeltaTime() * lerpSpeed;
    shown.baseAngle = LerpAngle(shown.baseAngle, target.baseAngle, share);
    shown.elevationAngle = LerpAngle(shown.elevationAngle, target.elevationAngle, share);
    shown.radius = Lerp(shown.radius, target.radius, share);
    return shown.ToOffset();
}

void CameraOrbiter::CartesianToSpherical(Vec3 position) {
    target.radius = Length(position);
    target.elevationAngle = std::atan2(position.y, Length(Flat(position))) * kRadToDeg;
    // From -90 (behind) to 270.
    const float baseAngle = std::atan2(position.z, position.x) * kRadToDeg;
    // With x and z both -1, the angle of -135 becomes 225; with x = 1 and z = -1 it stays -45.
    target.baseAngle = position.x < 0 ? Repeat(baseAngle, 360) : baseAngle;
}

float CameraOrbiter::ZoomCamera(float input) {
    // From a radius of 7, an input of -0.2 gives 6, if the limits allow it.
    target.radius =
        Clamp(target.radius + kMetresPerZoomInput * input, defaultCameraValue.minZoom, defaultCameraValue.maxZoom);
    return target.radius;
}

void CameraOrbiter::ResetCamera(bool drive, float speed) {
    lerpSpeed = speed;
    target = RestingPose(drive);
}

// Compares the target and not the shown pose, so it turns false as soon as a reset is ordered,
// while the glide is still under way.
bool CameraOrbiter::CameraWasMoved(bool drive) const {
    const CameraBasicValue resting = RestingPose(drive);
    return std::abs(target.elevationAngle - resting.elevationAngle) > kMovedDegrees ||
           std::abs(target.baseAngle - resting.baseAngle) > kMovedDegrees ||
           std::abs(target.radius - resting.radius) > kMovedMetres;
}

CameraBasicValue CameraOrbiter::RestingPose(bool drive) const {
    CameraBasicValue pose = defaultCameraValue.basicValue;
    // The default base angle of -90, behind the car, becomes 90, in front of it.
    if (!drive)
        pose.baseAngle += 180;
    return pose;
}

} // namespace fc
