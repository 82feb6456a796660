#pragma once

#include <vector>

#include "game/catalogue/CarCategory.h"
#include "game/catalogue/CarName.h"
#include "game/vehicle/physics/drivetrain/NormalModeValues.h"

namespace fc {

struct CategoryNormalModeValues {
    fc::CarCategory CarCategory;
    NormalModeValues ModeValues;
};

struct CarNormalModeValues {
    fc::CarName CarName;
    NormalModeValues ModeValues;
};

/// How far each car is tamed in normal mode.
struct DrivetrainNormalModeProperties {
    static constexpr const char* kResourcePath = "DrivetrainNormalModeProperties";
    static constexpr float DEFAULT_POWER_PERCENTAGE = 0.5f;
    static constexpr float DEFAULT_TORQUE_PERCENTAGE = 1.0f;

    /// The model's own entry, else its category's, else the defaults.
    NormalModeValues GetNormalModeValuesForCar(CarName carName) const;

    std::vector<CategoryNormalModeValues> CarCategoriesNormalValues;
    std::vector<CarNormalModeValues> CarNameNormalValues;
};

} // namespace fc
