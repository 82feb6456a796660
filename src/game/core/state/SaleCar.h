#pragma once

#include "game/catalogue/CarName.h"

namespace fc {

/// A timed discount on one car. "Credits" are money.
struct SaleCar {
    /// The full prices must be positive.
    SaleCar(CarName car, float fullCoins, float fullCredits, float saleCoins, float saleCredits);

    CarName carName;
    float coinsDiscount;   ///< In whole percent.
    float creditsDiscount; ///< In whole percent.
    float fullValueCredits;
    float fullValueCoins;
    float discValueCredits;
    float discValueCoins;
    float timeForDiscount = 1440; ///< In minutes.
    int saleNumber = 1;           ///< The campaign that the sale belongs to.
};

} // namespace fc
