#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/view/NeedleProperties.h"

namespace fc {

/// Drives a gauge's needle, in the cockpit or on the HUD.
class Needle : public Component {
public:
    /// Null when the properties name no object. `speed` is the share of the remaining way covered per second.
    /// A `straight` needle slides along its axis, and its angles are distances.
    Needle* Initialize(const NeedleProperties& needleProperties, float speed, bool smooth, bool straight = false);
    /// Call every frame. 1 is full deflection; nothing stops it there.
    void UpdateNeedle(float percent);
    /// The present angle as a share of full deflection.
    float GetAngle() const;

private:
    NeedleProperties properties;
    float needleSpeed = 0, currentAngle = 0;
    bool withLerp = false, moveStraight = false;
};

} // namespace fc
