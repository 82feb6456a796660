#pragma once

#include "engine/core/Math.h"
#include "game/catalogue/CarName.h"

namespace fc::content {

/// A model's measurements, in metres, standing at rest. Car space has its origin on the ground, midway between the
/// axles, with z forward.
struct CarDimensions {
    float length = 0, width = 0, height = 0;
    /// z of the foremost and the rearmost point of the body.
    float nose = 0, tail = 0;
    /// Heights of the sills and of the lower edge of the windows.
    float clearance = 0, beltHeight = 0;
    /// z of the foot of the windscreen and of the rear window.
    float cabinFront = 0, cabinRear = 0;
    /// The track runs from tyre centre to tyre centre and is the same on both axles.
    float wheelbase = 0, track = 0;
    float wheelRadius = 0, wheelWidth = 0;

    Vec3 WheelCentre(bool front, bool right) const {
        return {(right ? track : -track) / 2, wheelRadius, (front ? wheelbase : -wheelbase) / 2};
    }
};

CarDimensions GetCarDimensions(CarName car);

namespace cars {
struct BodyDesign;
CarDimensions Measure(const BodyDesign& design);
} // namespace cars

} // namespace fc::content
