#pragma once

#include "game/people/GenericMan.h"

namespace fc {

class Animator;

/// A pedestrian on foot. His walking animation moves him: the game only sets its gait ("Speed") and its turn
/// ("Angle").
class WalkMan : public GenericMan {
public:
    void Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    bool FreeWalk(float speed) override;
    void GotToTrafficLightSpot(float speed) override;
    void StopMan() override;
    void LookAtTargetFunction(Vec3 tar, float lookAtSpeed) override;
    void HandleCollision(const Collision& collision) override;
    void RemoveManToPrepareRagdoll() override;

    float AnimatorSpeed() const;
    void SetAnimatorSpeed(float value);
    float AnimatorAngle() const;
    void SetAnimatorAngle(float value);

    /// Where a falling person falls.
    Vec3 directionToFall{};
    Ref<Animator> characterAnimator;

protected:
    /// A bump by the player's car: see-through, and a penalty above this speed in metres a second.
    static constexpr float kHitPenaltySpeed = 2;
    /// A car this fast, in metres a second, knocks him down for good; a slower one that counts makes him fall and get
    /// up again.
    static constexpr float kKnockDownSpeed = 7;
    void SeeThroughForAWhile();
    /// Falling, getting up, or worse.
    bool IsDown() const;
    void Knock(const Collision& collision);
};

} // namespace fc
