/*
 * Picks a car's normal-mode fractions by two linear searches, first by model and then by category,
 * so the first matching entry in a table wins and later duplicates have no effect.
 */
#include "game/vehicle/physics/drivetrain/DrivetrainNormalModeProperties.h"

#include "game/catalogue/CarDefaults.h"

namespace fc {

NormalModeValues DrivetrainNormalModeProperties::GetNormalModeValuesForCar(CarName carName) const {
    for (const CarNormalModeValues& entry : CarNameNormalValues) {
        if (entry.CarName == carName)
            return entry.ModeValues;
    }
    const CarCategory category = CarDefaults::GetCarCaracteristics(carName).category;
    for (const CategoryNormalModeValues& entry : CarCategoriesNormalValues) {
        if (entry.CarCategory == category)
            return entry.ModeValues;
    }
    // A car that matches neither table gets half power and full torque.
    return {DEFAULT_POWER_PERCENTAGE, DEFAULT_TORQUE_PERCENTAGE};
}

} // namespace fc
