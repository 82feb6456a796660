/*
 * Turns an orbit pose into an offset: radius 7, base angle -90 and elevation 0 give about (0, 0,
 * -7).
 */
#include "game/vehicle/cameras/CameraProperties.h"

namespace fc {

Vec3 CameraBasicValue::ToOffset() const {
    const float base = baseAngle * kDegToRad;
    const float elevation = elevationAngle * kDegToRad;
    return radius *
           Vec3{std::cos(elevation) * std::cos(base), std::sin(elevation), std::cos(elevation) * std::sin(base)};
}

} // namespace fc
