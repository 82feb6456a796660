/*
 * Turns a share of full deflection into an angle and moves the object to it, at once or by
 * smoothing. UpdateNeedle relies on the properties and starting angle that Initialize stores.
 */
#include "game/vehicle/view/Needle.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {

Needle* Needle::Initialize(const NeedleProperties& needleProperties, float speed, bool smooth, bool straight) {
    if (!needleProperties.objToRotate)
        return nullptr;
    properties = needleProperties;
    needleSpeed = speed;
    withLerp = smooth;
    moveStraight = straight;
    currentAngle = properties.startAngle;
    properties.objToRotate->SetLocalEulerAngles(currentAngle * properties.Axis());
    return this;
}

void Needle::UpdateNeedle(float percent) {
    // One bad reading would stay in a smoothed needle for ever.
    const float target = properties.AngleAt(std::isfinite(percent) ? percent : 0);
    // At speed 10 and a frame of 0.02 s, a needle at 0 with a target of 90 moves to 18, then to
    // 32.4.
    currentAngle = withLerp ? Lerp(currentAngle, target, needleSpeed * Time::DeltaTime()) : target;
    if (!properties.objToRotate)
        return;
    if (moveStraight)
        properties.objToRotate->SetLocalPosition(currentAngle * properties.Axis());
    else
        properties.objToRotate->SetLocalEulerAngles(currentAngle * properties.Axis());
}

float Needle::GetAngle() const {
    // No deflection means no share, and this avoids dividing by zero.
    return properties.degreesToRotate == 0 ? 0 : currentAngle / properties.degreesToRotate;
}

} // namespace fc
