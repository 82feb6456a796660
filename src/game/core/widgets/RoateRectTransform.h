#pragma once

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {

/// Spins its object in the plane of the screen.
class RoateRectTransform : public Component {
public:
    float rotationSpeed = 60; ///< Degrees a second, anticlockwise.

    void Update() override { Owner().Rotate(kForward * (rotationSpeed * Time::DeltaTime())); }
};

} // namespace fc
