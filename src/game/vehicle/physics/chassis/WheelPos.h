/*
 * Names the four corners of a car and tells front from rear and right from left.
 */
#pragma once

#include "engine/core/Enum.h"

namespace fc {

FC_ENUM(WheelPos, FRONT_LEFT, FRONT_RIGHT, REAR_LEFT, REAR_RIGHT);

constexpr bool IsFront(WheelPos corner) {
    return corner == WheelPos::FRONT_LEFT || corner == WheelPos::FRONT_RIGHT;
}
constexpr bool IsRight(WheelPos corner) {
    return corner == WheelPos::FRONT_RIGHT || corner == WheelPos::REAR_RIGHT;
}

} // namespace fc
