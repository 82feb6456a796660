#pragma once

#include "engine/core/Math.h"
#include "engine/render/Listed.h"

namespace fc {

/// A soft dark patch in its object's x-z plane that seats a car or a person on the ground, at every quality and hour.
/// All of a frame are one draw call.
class ContactShadow : public Listed<ContactShadow> {
public:
    ContactShadow() = default;
    explicit ContactShadow(Vec2 footprint, Vec3 groundPoint = {0, 0, 0}) : size(footprint), centre(groundPoint) {}

    Vec2 size{1, 1}; ///< Width and length of what stands on it; the patch fades out a little beyond.
    Vec3 centre;     ///< Where the ground is, in the object's space.
    float opacity = 0.6f;
};

} // namespace fc
