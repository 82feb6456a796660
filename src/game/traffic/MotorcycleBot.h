#pragma once

#include "game/traffic/ScooterBot.h"

namespace fc {

/// A motorcycle: slower in town than a scooter, and its rider sits up when it stops.
class MotorcycleBot : public ScooterBot {
public:
    void Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) override;
    void InstantiateRagdoll(GameObject* bodyTarget, GameObject* headTarget) override;
    void MoveDriverIK(float vehicleSpeed) override;

    // Set by the template.
    Ref<GameObject> bodyTarget, bodyPositionOnMove, bodyPositionOnStay;
    Ref<GameObject> headTarget, headPositionOnMove, headPositionOnStay;
};

} // namespace fc
