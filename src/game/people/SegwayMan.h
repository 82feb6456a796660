#pragma once

#include "game/people/GenericMan.h"

namespace fc {

class RaycastWheelSimple;

/// A pedestrian on a two-wheeled personal transporter: a physics body that each step pushes along its heading and
/// turns towards its target, carried by two ray-cast wheels. A bump from a car or a vehicle tips it over.
class SegwayMan : public GenericMan {
public:
    void Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    bool FreeWalk(float speed) override;
    void GotToTrafficLightSpot(float speed) override;
    void StopMan() override;
    void LookAtTargetFunction(Vec3 tar, float lookAtSpeed) override;
    void HandleCollision(const Collision& collision) override;
    void RemoveManToPrepareRagdoll() override;

    /// On, the wheels are plain colliders and the transporter falls as it will; off, it rides on their rays.
    void ActivateWheelsColliders(bool val);

    // Set by the template.

    std::vector<Ref<GameObject>> wheels;
    Ref<GameObject> ragdollHolder, footCollider;
    /// Newton seconds of push a step, at full throttle.
    float maxTorque = 30;
    float rotationSpeed = 2.5f;

    // State.

    float acceleration = 1;
    std::vector<Ref<RaycastWheelSimple>> wheelScripts;
    float speed1 = 0, signVelocity = 1, circumference = 1;
    Ref<GameObject> myTransform;
    float steerAngle = 0, currentAngle = 0, oldSteer = 0;

private:
    void Push(float factor);
    void TurnWheels();
};

} // namespace fc
