#pragma once

#include "engine/core/Color.h"

namespace fc {

/// Whether a colour from the picker is another than the stored one: the sum of the squared differences of the four
/// channels reaches one float step under 1e-10.
inline bool IsColorChange(Color picked, Color stored) {
    constexpr float kSameColor = 9.99999944e-11f;
    const Vec4 d = Vec4{picked.r, picked.g, picked.b, picked.a} - Vec4{stored.r, stored.g, stored.b, stored.a};
    return glm::dot(d, d) >= kSameColor;
}

} // namespace fc
