#pragma once

namespace fc {

struct Aerodynamics {
    float Cx = 0.3f;     ///< drag coefficient
    float Area = 1.858f; ///< frontal area, square metres
};

} // namespace fc
