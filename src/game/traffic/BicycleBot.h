#pragma once

#include "game/traffic/MotorcycleBot.h"

namespace fc {

/// A bicycle: silent, slow, pedalled, signalling by hand, and queueing behind other bicycles.
class BicycleBot : public MotorcycleBot {
public:
    void Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) override;
    void Drive(float acc) override;
    void UpdateEngineLoopSound() override {}
    void UpdateBlinker(bool blink, BlinkingType type) override;
    void DetectorEnter(Collider& other, TriggerSide side) override;
    void DetectorExit(Collider& other, TriggerSide side) override;
    void HandleCollision(const Collision& collision) override;
    void MoveDriverIK(float vehicleSpeed) override;

    // Set by the template.

    /// The crank; its children are the pedals.
    Ref<GameObject> pedals;
    Ref<GameObject> leftSteerPosition, leftBlinkPosition, rightSteerPosition, rightBlinkPosition;
    float blinkSpeed = 2;

private:
    Ref<GameObject> currentLeftHandPosition, currentRightHandPosition;
    Quat initialRotation{1, 0, 0, 0};
};

} // namespace fc
