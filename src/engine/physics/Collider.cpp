/*
 * Keeps a collider's settings and passes changes on to the Simulation. While the collider is
 * enabled it owns a Shape; a change of pose or center only enqueues that shape, while a change of
 * form, trigger, parent or layer also marks it outdated. Without a shape, the setters just store
 * their values.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/backend/Simulation.h"
#include "engine/scene/GameObject.h"

namespace fc {

using physics::Simulation;

Collider::Collider(Form form, Vec3 center) : form(std::move(form)), center(center) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(trigger, isTrigger) != isTrigger)
        Rebuild();
    return *this;
}

void Collider::SetCenter(Vec3 newCenter) {
    if (std::exchange(center, newCenter) != newCenter)
        OnPoseChanged();
}

void Collider::SetForm(Form newForm) {
    form = std::move(newForm);
    Rebuild();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

ColliderBounds Collider::Bounds() const {
    if (!shape)
        return {Owner().Position(), Owner().Position()};
    // Changes wait in the simulation's queue, so bounds read without this could be those from
    // before the last move.
    Global<Simulation>().Sync();
    return {physics::FromBullet(shape->bounds.Mins()), physics::FromBullet(shape->bounds.Maxs())};
}

int Collider::Layer() const {
    return Owner().Layer();
}

void Collider::OnEnable() {
    Owner().WatchPose();
    shape = Global<Simulation>().CreateShape(*this);
}

void Collider::OnDisable() {
    // The simulation must let go of the shape before reset destroys it.
    Global<Simulation>().RemoveShape(*shape);
    shape.reset();
}

void Collider::OnPoseChanged() {
    if (shape)
        Global<Simulation>().Enqueue(*shape);
}

void Collider::Rebuild() {
    if (shape)
        shape->outdated = true;
    OnPoseChanged();
}

} // namespace fc
