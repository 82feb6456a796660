#pragma once

#include "engine/core/Math.h"

namespace fc {

/// A place on an orbit round a car, in the car's space.
struct CameraBasicValue {
    float radius = 7;          ///< Metres.
    float baseAngle = -90;     ///< Degrees round the vertical: 0 is to the right of the car, -90 behind it.
    float elevationAngle = 10; ///< Degrees above the horizontal.

    /// From the centre of the orbit.
    Vec3 ToOffset() const;
};

/// Where an orbiting camera starts, and how far the player may move it.
struct CameraValue {
    CameraBasicValue basicValue;
    float minElevationAngle = 0;
    float maxElevationAngle = 85;
    float minZoom = 3; ///< The least radius.
    float maxZoom = 7; ///< The greatest radius.
};

/// A model's chase camera.
struct CameraProperties {
    CameraValue cameraInGame;
};

/// A model's views in the garage.
struct CameraGarageProperties {
    CameraValue cameraIdle;
    Vec3 lookAtPointPosition{0};
    float lookAtPointCenterOffset = 0;
    float lookAtPointCenterOffsetPaint = 2;
    CameraBasicValue cameraRims;
    CameraBasicValue cameraLicensePlate;
    CameraBasicValue cameraCallipers;
};

} // namespace fc
