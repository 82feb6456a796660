/*
 * Passes one report to the listeners on both sides of a touch, first as it stands and then
 * mirrored for the other collider. On each side Tell notifies the collider's object and then that
 * of its rigidbody. Hooks may destroy either collider on the way, so the references are checked
 * again before each call.
 */
#include "engine/physics/backend/Report.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace fc::physics {
namespace {

// In the order of Stage.
constexpr void (Component::*kTriggerHooks[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                           &Component::OnTriggerExit};
constexpr void (Component::*kCollisionHooks[])(const Collision&) = {
    &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};

/// Tells the side of `report.first`.
void Tell(const Report& report) {
    // A collider may have gone since the report was gathered; then neither side is told.
    if (!report.first || !report.second)
        return;
    const int stage = static_cast<int>(report.stage);
    const Ref<Rigidbody> otherBody = report.trigger ? nullptr : report.second->AttachedRigidbody();
    const auto hook = [&](Component& listener) {
        // An earlier listener in the same round may have destroyed one of the two.
        if (!report.first || !report.second)
            return;
        Collider& other = *report.second;
        if (report.trigger)
            return (listener.*kTriggerHooks[stage])(other);
        (listener.*kCollisionHooks[stage])({.gameObject = otherBody ? otherBody->Owner() : other.Owner(),
                                            .collider = other,
                                            .rigidbody = otherBody,
                                            .thisCollider = *report.first,
                                            .relativeVelocity = report.relativeVelocity,
                                            .contact = report.contact});
    };

    GameObject& own = report.first->Owner();
    const Ref<Rigidbody> body = report.first->AttachedRigidbody();
    if (own.IsActiveInHierarchy())
        own.Notify(hook);
    // A collider on the body's own object has been dealt with above, and would otherwise be told
    // twice.
    if (body && &body->Owner() != &own && body->Owner().IsActiveInHierarchy())
        body->Owner().Notify(hook);
}

} // namespace

void Report::Deliver() const {
    Tell(*this);
    Report mirrored = *this;
    std::swap(mirrored.first, mirrored.second);
    // What one side sees coming at (2, 0, 0) sees the other coming at (-2, 0, 0). The normal flips
    // likewise, while the contact's position is shared.
    mirrored.relativeVelocity = -relativeVelocity;
    if (contact)
        mirrored.contact->normal = -contact->normal;
    Tell(mirrored);
}

} // namespace fc::physics
