#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace fc::physics {

enum class Stage { Enter, Stay, Exit };

/// News for the components on both sides of a touch. Reports are gathered first and delivered after the step, so a
/// hook may change or destroy anything.
struct Report {
    void Deliver() const;

    Ref<Collider> first, second;
    Stage stage = Stage::Enter;
    bool trigger = false;
    /// As `first` sees them.
    Vec3 relativeVelocity;
    std::optional<ContactPoint> contact;
};

} // namespace fc::physics
