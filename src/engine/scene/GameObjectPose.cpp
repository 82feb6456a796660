/*
 * Keeps an object's pose as local position, rotation and scale, and derives the world matrix and
 * rotation from them on demand. The local setters mark this object and its descendants stale;
 * RefreshPose later rebuilds the cache from the parent's world pose. The world-space setters first
 * convert into the parent's space and then go through the local ones.
 */
#include "engine/scene/GameObject.h"

namespace fc {

void GameObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        InvalidatePose();
}

void GameObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation)
        return;
    localRotation = glm::normalize(rotation);
    InvalidatePose();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        InvalidatePose();
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void GameObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void GameObject::LookAt(Vec3 point, Vec3 up) {
    if (point != Position())
        SetRotation(LookRotation(point - Position(), up));
}

void GameObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are computed from the old pose before SetPose changes it. Turning (1, 0, 0)
    // by 180 degrees about the Y axis through the origin gives (-1, 0, 0).
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 GameObject::InverseTransformPoint(Vec3 point) const {
    const Mat3 axes(WorldMatrix());
    // A scale of 0 on one axis makes the matrix singular, so there is no inverse to apply and the
    // result is the zero vector.
    return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (point - Position());
}

void GameObject::RefreshPose() const {
    cached.matrix = ComposeMatrix(localPosition, localRotation, localScale);
    cached.rotation = localRotation;
    if (parent) {
        // InvalidatePose may stop early only while no object is fresh below a stale parent, so the
        // parent's pose is taken through WorldPose and not from its cache field.
        const CachedPose& above = parent->WorldPose();
        cached.matrix = above.matrix * cached.matrix;
        cached.rotation = above.rotation * localRotation;
    }
    ++cached.version;
    cached.stale = false;
}

void GameObject::InvalidatePose() {
    // Below a stale object everything is stale already.
    if (std::exchange(cached.stale, true))
        return;
    if (poseWatched)
        for (const auto& component : components)
            component->OnPoseChanged();
    for (const auto& child : children)
        child->InvalidatePose();
}

} // namespace fc
