#pragma once

#include "engine/core/Enum.h"

#include <array>

namespace fc {

FC_ENUM(Tires, competition_front, competition_rear, supersport_front, supersport_rear, sport_front, sport_rear,
        touring_front, touring_rear, offroad_front, offroad_rear, truck_front, truck_rear);

/// The magic-formula coefficients of one tyre family, for loads in kN and angles in degrees.
struct TireParameters {
    std::array<float, 15> a; ///< lateral force
    std::array<float, 11> b; ///< longitudinal force
    std::array<float, 18> c; ///< aligning moment

    /// What a wheel runs on until a family is fitted.
    static const TireParameters& Standard();
    /// Null for a value that names no family.
    static const TireParameters* Find(Tires family);
};

} // namespace fc
