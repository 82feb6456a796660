#pragma once

#include "engine/physics/backend/BulletMath.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

class btCompoundShape;
class btDiscreteDynamicsWorld;

namespace fc {
class GameObject;
class Rigidbody;
} // namespace fc

namespace fc::physics {

struct Shape;

/// A Rigidbody while it is switched on, or the holder of one piece of scenery.
///
/// Bullet walks all its objects several times a step. So only dynamic bodies join its world; the others are parked:
/// known to its broadphase alone, where they wait at no cost until something comes near.
class Body {
public:
    /// `owner` is null for scenery.
    Body(btDiscreteDynamicsWorld& world, GameObject& object, Rigidbody* owner, std::uint32_t id);
    ~Body();

    /// Enters the world as the owner's settings and the shapes now stand. It must have left first.
    void Enter();
    /// Drops its contacts too, which point into its shapes.
    void Leave();
    bool IsSimulated() const { return simulated; }

    /// Of the object's origin, as of the last step.
    const btTransform& Pose() const { return pose; }
    const btVector3& Center() const { return center; }
    const btVector3& Inertia() const { return inertia; }

    /// Follows the object if anybody else has moved it. True if so.
    bool FollowObject();
    /// Moves the body and its object without breaking the interpolation.
    void Steer(const btTransform& newPose);
    /// Stops it dead where the simulation has it.
    void Halt();

    /// Applies drag, and notes the velocity for collision reports.
    void BeginStep();
    /// True if it has moved.
    bool EndStep();
    /// Puts the object between the last two poses; 1 is the last.
    void Show(float fraction);

    GameObject& object;
    Rigidbody* const owner;
    const std::uint32_t id;
    /// Its user pointer leads back to this body.
    btRigidBody rigid;
    std::vector<Shape*> shapes;
    /// Those of `shapes` that are not triggers, as they were on entering.
    std::vector<Shape*> solids;
    btVector3 velocityBeforeStep{0, 0, 0};
    /// How many ancestors the object has.
    int depth = 0;

    bool queued = false;
    /// It has to enter the world anew.
    bool outdated = true;
    /// Its shapes have yet to follow its pose.
    bool moved = true;

private:
    void BuildCompound();
    void ApplySettings();
    btTransform RigidPose() const;
    void PlaceRigid();

    btDiscreteDynamicsWorld& world;
    std::unique_ptr<btCompoundShape> compound;
    btTransform pose;
    /// Where the last step and the one before it ended; steering does not change them.
    btTransform steppedPose, previousPose;
    btVector3 center{0, 0, 0}, inertia{1, 1, 1};
    /// The object's pose as this body left it; any other is a teleport.
    Vec3 shownPosition;
    Quat shownRotation;
    bool simulated = false, shownAtRest = false;
};

} // namespace fc::physics
