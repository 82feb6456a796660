#pragma once

#include <string>

namespace fc {

/// The surface of a collider. Colliders share one by pointer, so it also tells surfaces apart, and
/// a change takes effect at the next contact.
struct PhysicMaterial {
    std::string name;
    float friction = 0.6f; ///< two touching surfaces use the lower of their two
    float bounciness = 0;  ///< 0..1; two touching surfaces use their mean
};

} // namespace fc
