#pragma once

#include "game/catalogue/CarCategory.h"
#include "game/catalogue/CarName.h"

#include <vector>

namespace fc {

/// What cars cost, and the order in which the garage shows them.
class CarPrices {
public:
    /// How much more a ride pays in a car of this category.
    static float GetCarMultiplier(CarCategory category);
    /// The price in money: the table's, or the remote configuration's, times the remote multiplier.
    static int GetCarPrice(CarName car);

    // The lists go by category, then by table price: a remote price never moves a car in the garage.
    static std::vector<CarName> GetSortedCars(CarCategory category);
    /// Every model but the limousines.
    static std::vector<CarName> GetSortedCars();
    static std::vector<CarName> GetSortedLimousines();
};

} // namespace fc
