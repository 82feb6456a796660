#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fc {

class GameObject;

enum class AxisToRotate { X, Y, Z };

/// Something that swings about one of its own axes: a needle, a wiper, the steering wheel. Angles are degrees.
struct NeedleProperties {
    Ref<GameObject> objToRotate;
    float startAngle = 0;
    /// At full deflection.
    float degreesToRotate = 0;
    AxisToRotate axis = AxisToRotate::Z;

    float AngleAt(float percent) const { return startAngle + degreesToRotate * percent; }
    Vec3 Axis() const { return axis == AxisToRotate::X ? kRight : axis == AxisToRotate::Y ? kUp : kForward; }
};

} // namespace fc
