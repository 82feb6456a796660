#pragma once

#include "engine/core/System.h"
#include "engine/physics/backend/Body.h"
#include "engine/physics/backend/ContactTracker.h"
#include "engine/physics/backend/TriggerTracker.h"

class btTypedConstraint;

namespace fc::physics {

struct JointSettings {
    const Component* owner;
    Ref<Rigidbody> first, second;
    /// The joint's frame from each body's object; x is the twist axis.
    btTransform inFirst, inSecond;
    float swingRadians, twistRadians;
};

/// The physics world. Components only note their changes in a queue; a sync works it off before the next step or
/// query, so that the cost of a step depends on what moves and never on the size of the city.
class Simulation final : public System {
public:
    Simulation();
    ~Simulation() override;

    void Run(Phase phase) override;
    void Sync();
    const ShapeIndex& Shapes() const { return index; }

    std::unique_ptr<Shape> CreateShape(Collider& collider);
    void Enqueue(Shape& shape);
    void RemoveShape(Shape& shape);

    std::unique_ptr<Body> CreateBody(Rigidbody& owner);
    void Enqueue(Body& body);
    void RemoveBody(Body& body);

    void AddJoint(const JointSettings& settings);
    void RemoveJoint(const Component& owner);

private:
    struct Bullet;
    struct Joint {
        JointSettings settings;
        /// Exists while both bodies are in the world and one of them is dynamic.
        std::unique_ptr<btTypedConstraint> constraint;
    };

    void Step();
    void Show(float fraction);
    /// The search trees of the queued mesh colliders that have none yet.
    void BuildTrees() const;
    void SyncShape(Shape& shape);
    void SyncBody(Body& body);
    void Attach(Shape& shape);
    void Detach(Shape& shape);
    /// Takes the body out of the world until the next sync.
    void Withdraw(Body& body);
    void TakeOut(Body& body);
    void PlaceShapes(Body& body);
    void WakeAround(const Body& body);
    void ConnectJoints();
    void Disconnect(Joint& joint);

    std::unique_ptr<Bullet> bullet;
    ShapeIndex index;
    TriggerTracker triggers;
    ContactTracker contacts;

    /// The dynamic bodies, parents before children: moving an object moves those below it.
    std::vector<Body*> simulated;
    std::vector<Joint> joints;
    std::vector<Ref<Collider>> queuedColliders;
    std::vector<Ref<Rigidbody>> queuedBodies;
    std::vector<Report> reports, delivering;
    std::uint32_t lastId = 0;
    bool jointsChanged = false;
};

} // namespace fc::physics
