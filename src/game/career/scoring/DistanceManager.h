#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fc {

/// The ride's odometer. A world unit counts as five metres, as the map's scale has it.
class DistanceManager : public Component {
public:
    static constexpr float distanceMultiplier = 5;

    DistanceManager& Initialize(GameObject& carTransform);
    void StartCounting();
    /// Each frame.
    void UpdateDistance();
    /// Metres.
    int GetDistance() const { return static_cast<int>(currentDistance * distanceMultiplier); }
    void StopCounting() { count = false; }

    Ref<GameObject> player;
    Vec3 oldPosition{};
    float currentDistance = 0;
    bool count = false;
};

} // namespace fc
