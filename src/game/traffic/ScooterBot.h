#pragma once

#include "game/traffic/TwoWheelVehicle.h"

namespace fc {

/// A scooter: it leans into its turns, turns its handlebar and puts a foot down when it stops.
class ScooterBot : public TwoWheelVehicle {
public:
    void Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    void Drive(float acc) override;
    void InstantiateRagdoll(GameObject* bodyTarget, GameObject* headTarget) override;
    /// Moves the rider's targets to the poses for riding or standing.
    virtual void MoveDriverIK(float vehicleSpeed);

    /// 0: the left foot goes down at a stop; 1: the right; 2: both.
    int FeetDown() const { return randomFootNumber; }

    // Set by the template.

    Ref<GameObject> rotationPivot, steeringBar;
    Ref<GameObject> leftHandTarget, rightHandTarget, leftFootTarget, rightFootTarget;
    Ref<GameObject> leftFootPositionOnStay, rightFootPositionOnStay, leftFootPositionOnMove, rightFootPositionOnMove;
    /// Metres a second.
    float ikSpeed = 2;

protected:
    /// The target's position moves at most `rate` metres a second, and its rotation a `rate` share a second.
    static void MoveTo(GameObject& target, const GameObject& pose, float rate);
    void MoveTo(const Ref<GameObject>& target, const Ref<GameObject>& pose, float rate) const;

    int randomFootNumber = 0;
};

} // namespace fc
